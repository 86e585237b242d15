#pragma once

#include "game/level/LevelService.h"
#include "platform/core/Numbers.h"
#include "services/links/AbstractDynamicLinkProcessor.h"

/// Starts the level number that a link names, as in "?level=12".
class LevelDynamicLinkProcessor final : public AbstractDynamicLinkProcessor {
public:
    static constexpr int32_t NoLevel = -1;

    std::vector<std::string> RequiredKeys() const override { return {LevelKey}; }
    int32_t Level() const { return ParseNumber<int32_t>(Data.at(LevelKey)).value_or(NoLevel); }

    void Execute(Contexts& contexts) override {
        // The handler outlasts its game, and there may be no other.
        if (Level() != NoLevel && contexts.game.hasLevelCount())
            LevelService::StartLevel(Level());
    }

private:
    static constexpr const char* LevelKey = "level";
};
