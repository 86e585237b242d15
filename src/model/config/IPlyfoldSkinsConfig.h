/*
 * Hands out the ingredient records by reference; the list is read-only through it, the records are
 * not.
 */
#pragma once

#include "model/skin/IngredientSkinData.h"

/// The fold game's ingredients.
class IPlyfoldSkinsConfig {
public:
    virtual ~IPlyfoldSkinsConfig() = default;

    virtual const std::vector<std::shared_ptr<Plyfold::IngredientSkinData>>& IngredientSkins() const = 0;
};
