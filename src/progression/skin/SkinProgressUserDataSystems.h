// The saved progress towards the skin that is being earned level by level.
#pragma once

#include "app/userdata/UserDataSystem.h"
#include "progression/skin/SkinKeys.h"

struct SkinProgressUserDataSystem final : UserDataSystem<GameEntity, SkinProgressComponent> {
    explicit SkinProgressUserDataSystem(Contexts& contexts)
        : UserDataSystem(contexts, {.Key = SkinKeys::Progress, .PerGame = true}) {}
};

/// Keeps the id of a skin, which is loaded only while the catalogue has that skin.
template <class Record>
class SkinIdUserDataSystem : public UserDataSystem<GameEntity, Record> {
    using Base = UserDataSystem<GameEntity, Record>;

public:
    SkinIdUserDataSystem(Contexts& contexts, const char* keyEnd) : Base(contexts, {.Key = keyEnd, .PerGame = true}) {}

    void Initialize() override {
        const std::string id = Settings::GetString(this->key());
        if (this->_game.GetEntityWithSkinId(id))
            Base::Initialize();
        else if (!id.empty())
            UserData::WarnChanged(this->key(), UserData::Quoted(id), "none");
    }
};

struct SkinProgressCurrentSkinUserDataSystem final : SkinIdUserDataSystem<SkinProgressCurrentSkinComponent> {
    explicit SkinProgressCurrentSkinUserDataSystem(Contexts& contexts)
        : SkinIdUserDataSystem(contexts, SkinKeys::ProgressCurrentSkin) {}
};

struct SkinProgressPreviousSkinUserDataSystem final : SkinIdUserDataSystem<SkinProgressPreviousSkinComponent> {
    explicit SkinProgressPreviousSkinUserDataSystem(Contexts& contexts)
        : SkinIdUserDataSystem(contexts, SkinKeys::ProgressPreviousSkin) {}
};
