#pragma once

#include "model/skin/SkinData.h"
#include "model/skin/SkinPage.h"

/// A game's skin catalogue.
class ISkinsConfig {
public:
    virtual ~ISkinsConfig() = default;

    /// Every skin, in catalogue order.
    virtual std::vector<std::shared_ptr<SkinData>> GetSkins() const = 0;
    virtual const SkinPageList& SkinPages() const = 0;
};
