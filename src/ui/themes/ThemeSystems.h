#pragma once

#include "model/System.h"
#include "model/config/AssetThemesConfig.h"

/// Makes an App entity of each theme in "Themes Config".
class InitThemesSystem final : public System {
public:
    using System::System;
    void Initialize() override;
};

/// Puts the saved theme to use, or else the default one, and saves each choice.
class ThemeUserDataSystem final : public ConfigReactiveSystem {
public:
    static constexpr const char* Key = "Tessaro.Theme.Id";
    /// The theme used when the saved one is not listed; "Themes Config" is refused without it.
    static constexpr const char* DefaultThemeId = AssetThemesConfig::DefaultThemeId;

    explicit ThemeUserDataSystem(Contexts& contexts) : ReactiveSystem(contexts, ConfigMatcher::ThemeConfig) {}

    static std::string CurrentThemeId();
    void Initialize() override;

private:
    void Execute(const std::vector<ConfigEntity>& entities) override;
};
