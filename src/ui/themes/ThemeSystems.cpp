/*
 * Turns the configured themes into App entities, makes the saved one current and writes later
 * changes back to the settings. InitThemesSystem has to be initialized first, because
 * ThemeUserDataSystem looks the saved id up among those entities.
 */
#include "ui/themes/ThemeSystems.h"

#include "app/userdata/UserData.h"
#include "platform/core/Error.h"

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
    const std::string id = CurrentThemeId();
    AppEntity saved = _app.GetEntityWithTheme(id);
    if (!saved) {
        UserData::WarnChanged(Key, UserData::Quoted(id), UserData::Quoted(DefaultThemeId));
        // Without this second lookup, an unlisted id would leave no entity to take the theme from.
        saved = _app.GetEntityWithTheme(DefaultThemeId);
    }
    _config.SetThemeConfig(saved.theme().Value);
}

void ThemeUserDataSystem::Execute(const std::vector<ConfigEntity>&) {
    Settings::SetString(Key, _config.theme().Id());
}
