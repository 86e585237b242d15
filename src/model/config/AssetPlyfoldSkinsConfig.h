/*
 * Holds one list of ingredient skins and serves it through two interfaces, as ingredients and as
 * base-class skins, together with the pages.
 */
#pragma once

#include "model/config/IPlyfoldSkinsConfig.h"
#include "model/config/ISkinsConfig.h"
#include "model/config/SearchableAsset.h"

/// The fold game's skin catalogue, whose skins are its ingredients: "Plyfold SkinsConfig".
class AssetPlyfoldSkinsConfig final : public SearchableAsset<AssetPlyfoldSkinsConfig>,
                                      public ISkinsConfig,
                                      public IPlyfoldSkinsConfig {
public:
    using Ingredients = std::vector<std::shared_ptr<Plyfold::IngredientSkinData>>;

    // A reference to the list itself, valid only while this asset lives, whereas `GetSkins` builds
    // a new list on each call.
    const Ingredients& IngredientSkins() const override { return _ingredientSkins; }
    const SkinPageList& SkinPages() const override { return _skinPages; }
    std::vector<std::shared_ptr<SkinData>> GetSkins() const override;

    void Bind(Fields& fields);

private:
    Ingredients _ingredientSkins;
    SkinPageList _skinPages;
};
