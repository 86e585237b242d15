/*
 * Binds the skin catalogue and lists its ingredients as plain skins.
 */
#include "model/config/AssetPlyfoldSkinsConfig.h"

#include "model/config/SharedRecordReader.h"

std::vector<std::shared_ptr<SkinData>> AssetPlyfoldSkinsConfig::GetSkins() const {
    // Each pointer is converted to the base type; the skins themselves are shared, not copied.
    return {_ingredientSkins.begin(), _ingredientSkins.end()};
}

void AssetPlyfoldSkinsConfig::Bind(Fields& fields) {
    fields("IngredientSkins", _ingredientSkins);
    fields("SkinPages", _skinPages);
}
