#pragma once

#include "model/config/SearchableAsset.h"
#include "model/config/TemplateThemeConfig.h"

/// The app's themes: "Themes Config".
class AssetThemesConfig final : public SearchableAsset<AssetThemesConfig> {
public:
    /// The theme that stands in for one that is not listed. It is always listed.
    static constexpr const char* DefaultThemeId = "Default";

    const std::vector<std::shared_ptr<TemplateThemeConfig>>& Themes() const { return _themes; }

    void Bind(Fields& fields);
    void Check() const;

private:
    std::vector<std::shared_ptr<TemplateThemeConfig>> _themes;
};
