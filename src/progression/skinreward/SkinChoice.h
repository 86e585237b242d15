#pragma once

#include "model/Contexts.h"

/// Makes `skin` the selected one of its type.
inline void SelectSkin(GameEntity skin) {
    const std::string& type = skin.skinType().Value;
    Contexts::sharedInstance().game.GetEntityWithSkinSelected(type).ReplaceSkinSelected(type, skin.skinId().Value);
}
