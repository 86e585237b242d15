/*
 * Reads the theme list from its "Themes" field and checks that an entry carries the default Id, so
 * an empty list fails too.
 */
#include "model/config/AssetThemesConfig.h"

#include "model/config/SharedRecordReader.h"
#include "platform/core/Error.h"

#include <algorithm>

void AssetThemesConfig::Bind(Fields& fields) {
    fields("Themes", _themes);
}

void AssetThemesConfig::Check() const {
    const auto isDefault = [](const auto& theme) { return theme->Id() == DefaultThemeId; };
    Require(std::ranges::any_of(_themes, isDefault), "Themes has no theme with the Id \"{}\"", DefaultThemeId);
}
