#include "ui/themes/ThemeSystems.h"

#include "platform/core/Error.h"
#include "platform/storage/Settings.h"

void InitThemesSystem::Initialize() {
    const auto config = AssetThemesConfig::Load("Themes Config");
    Require(config != nullptr, "There is no \"Themes Config\".");
    for (const auto& theme : config->Themes())
        _app.CreateEntity().AddTheme(theme->Id(), theme);
}

std::string ThemeUserDataSystem::CurrentThemeId() {
    return Settings::GetString(Key, DefaultThemeId);
}

void ThemeUserDataSystem::Initialize() {
    const AppEntity saved = _app.GetEntityWithTheme(CurrentThemeId());
    _config.SetThemeConfig((saved ? saved : _app.GetEntityWithTheme(DefaultThemeId)).theme().Value);
}

void ThemeUserDataSystem::Execute(const std::vector<ConfigEntity>&) {
    Settings::SetString(Key, _config.theme().Id());
}
