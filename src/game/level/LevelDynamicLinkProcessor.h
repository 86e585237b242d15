#pragma once

#include "game/level/LevelService.h"
#include "model/System.h"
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

    /// Not while a level's end is under way: a start now would drop its popup and what that pays, or be undone by
    /// the popup's own start.
    bool IsReady(Contexts& contexts) const override {
        return !contexts.game.isLevelComplete() && !contexts.game.isLevelFailed();
    }
};

/// Offers a link that waited out a level's end once the next level, challenge or stacking level has begun.
class HeldLevelLinkSystem final : public GameReactiveSystem {
public:
    explicit HeldLevelLinkSystem(Contexts& contexts)
        : ReactiveSystem(contexts, {GameMatcher::LevelComplete.Removed(), GameMatcher::LevelFailed.Removed()}) {}

private:
    void Execute(const GameEntities&) override { LevelDynamicLinkProcessor().Process(_contexts); }
};
