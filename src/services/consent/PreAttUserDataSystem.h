#pragma once

#include "app/userdata/UserData.h"
#include "model/System.h"

/// Notes, once and for good, whether the player had used the app before it first had this system.
class PreAttUserDataSystem final : public System {
public:
    using System::System;

    void Initialize() override {
        constexpr std::string_view Key = "Tessaro.IsPreAttUser";
        if (!Settings::HasKey(Key))
            UserData::Save(Key, !_app.isFirstSession());
        _app.ReplacePreAttUser(UserData::Load<bool>(Key));
    }
};
