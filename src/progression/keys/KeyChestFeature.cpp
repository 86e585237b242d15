/*
 * Registers the systems behind the keys: one stores the count, one awards a key for certain wins,
 * and one flags the chests as ready. They are linked through the count itself, since awarding a
 * key replaces the component that the last system reacts to.
 */
#include "progression/keys/KeyChestFeature.h"

#include "app/userdata/UserDataSystem.h"
#include "app/util/IntExtensions.h"
#include "game/level/LevelService.h"
#include "model/config/IPlyfoldConfig.h"
#include "platform/core/Screen.h"

namespace {

struct KeysUserDataSystem final : UserDataSystem<GameEntity, KeysComponent> {
    static constexpr const char* Key = "Game.Keys";

    explicit KeysUserDataSystem(Contexts& contexts)
        : UserDataSystem(contexts, {.Key = Key, .Minimum = 0, .Maximum = MaxKeys}) {}
};

class UnlockKeySystem final : public GameReactiveSystem {
public:
    explicit UnlockKeySystem(Contexts& contexts) : ReactiveSystem(contexts, GameMatcher::LevelComplete) {}

private:
    void Execute(const GameEntities&) override {
        const IPlyfoldConfig& config = _config.plyfold();
        if (!IntExtensions::IsInIntervalSequence(LevelService::CompletedLevels(), config.KeySpawnStart(),
                                                 config.KeySpawnInterval()))
            return;
        // A full set stays full: 3 + 1 is clamped back to 3.
        _game.ReplaceKeys(std::clamp(_game.keys().Value + 1, 0, MaxKeys));
        const Screen& screen = Screen::Instance();
        // The middle of the screen in pixels, such as (540, 960) on 1080 by 1920. `KeysUiView`
        // starts the key's flight there.
        _game.keysEntity().ReplaceKeySourcePosition(Vector2(screen.width, screen.height) / 2.0f);
    }
};

/// Only the chest popup clears the flag.
class ChestUnlockableSystem final : public GameReactiveSystem {
public:
    explicit ChestUnlockableSystem(Contexts& contexts) : ReactiveSystem(contexts, GameMatcher::Keys) {}

private:
    void Execute(const GameEntities&) override {
        // A falling count does not lower the flag, so the chests stay available while keys are
        // being spent.
        if (_game.keys().Value >= MaxKeys)
            _game.isChestUnlockable(true);
    }
};

} // namespace

KeyChestFeature::KeyChestFeature(Contexts& contexts) {
    AddAll<KeysUserDataSystem, UnlockKeySystem, ChestUnlockableSystem>(contexts);
}
