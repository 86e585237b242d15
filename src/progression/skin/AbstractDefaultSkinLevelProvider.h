#pragma once

#include "game/provider/AbstractDefaultLevelProvider.h"

/// The base for a game whose wins count towards a skin, and lead to the chests when those are ready.
class AbstractDefaultSkinLevelProvider : public AbstractDefaultLevelProvider {
public:
    using AbstractDefaultLevelProvider::AbstractDefaultLevelProvider;

    void OnLevelComplete(int32_t level) override;

protected:
    void OpenDefaultCompletePopup(const std::string& popup) override;
};
