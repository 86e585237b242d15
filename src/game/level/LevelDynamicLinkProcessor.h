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

    /// Whether a link to a level waits for the end of the level being played. Whatever follows the end then comes in
    /// as a normal level does, since the link's level takes its place.
    static bool IsWaiting(Contexts& contexts) {
        LevelDynamicLinkProcessor link;
        return link.Holds(contexts) && link.StartsALevel(contexts);
    }

    void Execute(Contexts& contexts) override {
        if (!StartsALevel(contexts))
            return;
        // The link's level is played in place of whatever is asked for and not yet begun, so only it is started,
        // reported and counted.
        for (GameEntity request : PendingStarts(contexts.game)) {
            request.isDestroyed(true);
            // A start system passes any request that still holds its component.
            for (const int start : StartRequests)
                if (request.Has(start))
                    request.Remove(start);
        }
        LevelService::StartLevel(Level());
    }

private:
    static constexpr const char* LevelKey = "level";
    /// A normal, a challenge and a stacking level's start requests.
    static constexpr int StartRequests[] = {GameComponentsLookup::StartLevel, GameComponentsLookup::StartChallenge,
                                            GameComponentsLookup::StartStackLevel};

    /// The handler outlasts its game, and there may be no other.
    bool StartsALevel(Contexts& contexts) const { return Level() != NoLevel && contexts.game.hasLevelCount(); }

    /// Not while a level's end is under way, until its popup has been left: a start before would drop the popup and
    /// what it pays.
    bool IsReady(Contexts& contexts) const override {
        GameContext& game = contexts.game;
        return (!game.isLevelComplete() && !game.isLevelFailed()) || !PendingStarts(game).empty();
    }

    /// The requests for a normal, a challenge or a stacking level that the level flow has not carried out yet.
    static GameEntities PendingStarts(GameContext& game) {
        GameEntities requests =
            game.GetEntities(GameMatcher::AnyOf(StartRequests[0], StartRequests[1], StartRequests[2]));
        std::erase_if(requests, [](GameEntity request) { return request.isDestroyed(); });
        return requests;
    }
};

/// Offers a link that waited out a level's end as soon as the popup is left for what follows, which the link's level
/// then replaces. It stands before the systems that start levels, so that they see only the link's request.
class HeldLevelLinkSystem final : public GameReactiveSystem {
public:
    explicit HeldLevelLinkSystem(Contexts& contexts)
        : ReactiveSystem(contexts, {GameMatcher::StartLevel, GameMatcher::StartChallenge, GameMatcher::StartStackLevel,
                                    GameMatcher::LevelComplete.Removed(), GameMatcher::LevelFailed.Removed()}) {}

private:
    void Execute(const GameEntities&) override { LevelDynamicLinkProcessor().Process(_contexts); }
};
