#pragma once

#include "game/provider/AbstractDefaultLevelProvider.h"
#include "game/provider/IChallengeLevelProvider.h"

/// The base for a game with challenges: they, and won stacking levels, end in popups of their own.
class AbstractChallengeLevelProvider : public AbstractDefaultLevelProvider, public IChallengeLevelProvider {
public:
    using AbstractDefaultLevelProvider::AbstractDefaultLevelProvider;

    void OnLevelComplete(int32_t level) override;
    void OnLevelFailed(int32_t level) override;

    virtual void InitializeStackLevel(GameEntity entity, int32_t level) = 0;
    virtual void CreateStackLevel(int32_t level) = 0;

protected:
    static constexpr const char* StackingCompletePopup = "Plyfold StackingLevelCompletePopup";
};
