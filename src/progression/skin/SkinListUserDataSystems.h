#pragma once

#include "app/userdata/UserDataSystem.h"
#include "progression/skin/SkinIdList.h"
#include "progression/skin/SkinKeys.h"

/// Keeps one flag of the skins as the list of the ids that have it.
template <class Flag>
class SkinListUserDataSystem : public GameReactiveSystem {
public:
    void Initialize() override {
        const SkinIdList saved = SkinIdList::Load(Key());
        for (const std::string& id : saved.ids())
            if (GameEntity skin = _game.GetEntityWithSkinId(id))
                _flag.Write(skin, true);
    }

protected:
    SkinListUserDataSystem(Contexts& contexts, ecs::ComponentMatcher<GameEntity> flag, const char* keyEnd)
        : ReactiveSystem(contexts, flag.AddedOrRemoved()), _flag(contexts.game), _keyEnd(keyEnd) {}

private:
    std::string Key() const { return SkinKeys::Current(_keyEnd); }

    bool Filter(GameEntity skin) final { return skin.hasSkinId(); }

    void Execute(const GameEntities& skins) final {
        SkinIdList list = SkinIdList::Load(Key());
        for (const GameEntity& skin : skins)
            list.Set(skin.skinId().Value, _flag.Read(skin));
        list.Save(Key());
    }

    ValueSlot<Flag> _flag;
    const char* _keyEnd;
};

struct SkinSeenUserDataSystem final : SkinListUserDataSystem<SkinSeenComponent> {
    explicit SkinSeenUserDataSystem(Contexts& contexts)
        : SkinListUserDataSystem(contexts, GameMatcher::SkinSeen, SkinKeys::Seen) {}
};

struct SkinUnlockableUserDataSystem final : SkinListUserDataSystem<SkinUnlockableComponent> {
    explicit SkinUnlockableUserDataSystem(Contexts& contexts)
        : SkinListUserDataSystem(contexts, GameMatcher::SkinUnlockable, SkinKeys::Unlockable) {}
};

/// Also imports the ingredient numbers that the oldest versions saved, and gives those of wheels cut short.
class SkinUnlockedUserDataSystem final : public SkinListUserDataSystem<SkinUnlockedComponent> {
public:
    explicit SkinUnlockedUserDataSystem(Contexts& contexts)
        : SkinListUserDataSystem(contexts, GameMatcher::SkinUnlocked, SkinKeys::Unlocked) {}

    void Initialize() override;

    /// Saves the unlocks made so far, for one that no pass may follow: one made as the game is torn down.
    static void SaveNow(GameContext& game);

private:
    void ImportIngredientNumbers();
};
