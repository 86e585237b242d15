#pragma once

#include "app/ads/AdService.h"
#include "model/System.h"
#include "model/config/ILevelConfig.h"

/// Spares beginners the ads.
class LevelBlockAdsSystem final : public GameReactiveSystem {
public:
    explicit LevelBlockAdsSystem(Contexts& contexts) : ReactiveSystem(contexts, GameMatcher::HighestLevel) {}

    void TearDown() override {
        // One more pass follows a tear-down, and must not block again.
        DeactivateReactiveSystems();
        AdService::Instance().Unblock(this);
    }

private:
    void Execute(const GameEntities&) override {
        if (_game.highestLevel().Value >= _config.level().MinLevelForAds())
            AdService::Instance().Unblock(this);
        else
            AdService::Instance().Block(this);
    }
};
