/*
 * Two rule sets for a challenge, one by clock and one by moves, built alike. A start system reacts
 * to each new current level: for a challenge of its type it puts the running value on the game
 * context and makes a view, otherwise it takes both away. That value is also the switch, since the
 * running and end systems do nothing without it. At a win, the end system compares the value with
 * the challenge's best score and stores it if it is better.
 */
#include "progression/challenge/ChallengeLimitFeatures.h"

#include "app/canvas/ViewGameContextExtension.h"
#include "app/time/TimeService.h"
#include "game/level/LevelTimerSystem.h"
#include "model/challenge/ChallengeType.h"
#include "platform/core/Numbers.h"
#include "progression/challenge/Challenges.h"

namespace {

/// The challenge being played, if it is of that type.
GameEntity CurrentOfType(GameContext& game, std::string_view type) {
    // The handle is empty outside a challenge, so it has to be tested before any of its components
    // is read.
    const GameEntity challenge = Challenges::Current(game);
    return challenge && challenge.hasChallengeType() && challenge.challengeType().Value == type ? challenge : nullptr;
}

/// A challenge that has no score yet is loaded with 0.
int32_t BestScoreOf(GameEntity challenge) {
    return challenge.hasChallengeScore() ? challenge.challengeScore().Value : 0;
}

class ChallengeTimeStartSystem final : public GameReactiveSystem {
public:
    explicit ChallengeTimeStartSystem(Contexts& contexts) : ReactiveSystem(contexts, GameMatcher::CurrentLevel) {}

private:
    void Execute(const GameEntities&) override {
        // The type is looked up anew at every level change, so going from a timed challenge to any
        // other level removes the clock and its view here.
        const GameEntity challenge = CurrentOfType(_game, ChallengeType::Time);
        if (!challenge)
            return CleanUp();
        // A replay finds the view of the last round still standing and keeps it; only the clock is
        // set back to its start.
        if (!_game.isChallengeTimerView())
            ViewGameContextExtension::CreateGameCanvasView(_game, "Plyfold ChallengeGameUiTimeView")
                .isChallengeTimerView(true);
        _game.ReplaceChallengeRemainingTime(challenge.challengeTime().Value);
    }

    void CleanUp() {
        if (_game.hasChallengeRemainingTime())
            _game.RemoveChallengeRemainingTime();
        if (const GameEntity view = _game.challengeTimerViewEntity()) {
            view.isDestroyed(true);
            // The start system looks at this flag to decide whether it needs a view. It is cleared
            // along with the destroy request, so that the next timed challenge makes a new view
            // and does not rely on the one that is going away.
            view.isChallengeTimerView(false);
        }
    }
};

class ChallengeTimeSystem final : public System {
public:
    using System::System;

    void Execute() override {
        // Outside of play the clock keeps its value and goes on from there.
        if (!_game.hasChallengeRemainingTime() || !LevelTimerSystem::IsInPlay(_contexts))
            return;
        // The frame's time is added, so the value rises: 30 and a frame of 0.02 seconds give
        // 30.02. A sum of 0 or less is not stored.
        if (const float time = _game.challengeRemainingTime().Value + TimeService::Instance().DeltaTime(); time > 0)
            _game.ReplaceChallengeRemainingTime(time);
    }
};

class ChallengeTimeEndSystem final : public GameReactiveSystem {
public:
    explicit ChallengeTimeEndSystem(Contexts& contexts) : ReactiveSystem(contexts, GameMatcher::LevelComplete) {}

private:
    // The flag is tested again because it may have been taken off between the event and this run.
    bool Filter(GameEntity entity) override { return entity.isLevelComplete() && _game.hasChallengeRemainingTime(); }

    void Execute(const GameEntities&) override {
        const GameEntity challenge = CurrentOfType(_game, ChallengeType::Time);
        const int32_t seconds = TruncateToInt(_game.challengeRemainingTime().Value);
        // Fewer seconds win, so a best score of 0 has to be read as none yet, or nothing could
        // beat it. With a best of 80, a clock of 75.9 is cut to 75 and stored; with a best of 75
        // it changes nothing.
        if (challenge && (BestScoreOf(challenge) == 0 || seconds < BestScoreOf(challenge)))
            challenge.ReplaceChallengeScore(seconds);
    }
};

class ChallengeMovesStartSystem final : public GameReactiveSystem {
public:
    explicit ChallengeMovesStartSystem(Contexts& contexts) : ReactiveSystem(contexts, GameMatcher::CurrentLevel) {}

private:
    void Execute(const GameEntities&) override {
        // A move still marked as running from the last level would hold back the failure check in
        // `ChallengeMovesSystem`, so the mark is cleared before the new budget is set.
        _game.isChallengeMoveInProgress(false);
        const GameEntity challenge = CurrentOfType(_game, ChallengeType::Moves);
        if (!challenge)
            return CleanUp();
        if (!_game.isChallengeMovesView())
            ViewGameContextExtension::CreateGameCanvasView(_game, "Plyfold ChallengeGameUiMovesView")
                .isChallengeMovesView(true);
        // This change also wakes `ChallengeMovesSystem`, so the budget is judged once at the
        // start, before any move.
        _game.ReplaceChallengeRemainingMoves(challenge.challengeMoves().Value);
    }

    void CleanUp() {
        if (_game.hasChallengeRemainingMoves())
            _game.RemoveChallengeRemainingMoves();
        if (const GameEntity view = _game.challengeMovesViewEntity()) {
            view.isDestroyed(true);
            view.isChallengeMovesView(false);
        }
    }
};

class ChallengeMovesSystem final : public GameReactiveSystem {
public:
    // Both ends of a move wake the system as well as the count. The count may reach 0 while the
    // last move is still running; the verdict then has to wait until the mark is removed, and the
    // count will not change again to trigger it.
    explicit ChallengeMovesSystem(Contexts& contexts)
        : ReactiveSystem(contexts, {GameMatcher::ChallengeRemainingMoves,
                                    GameMatcher::ChallengeMoveInProgress.AddedOrRemoved()}) {}

private:
    bool Filter(GameEntity) override { return _game.hasChallengeRemainingMoves(); }

    void Execute(const GameEntities&) override {
        // A completed level is ruled out first, so a last move that wins does not fail the level
        // although no moves are left.
        if (!_game.isLevelComplete() && !_game.isChallengeMoveInProgress() &&
            _game.challengeRemainingMoves().Value <= 0)
            _game.isLevelFailed(true);
    }
};

class ChallengeMovesEndSystem final : public GameReactiveSystem {
public:
    explicit ChallengeMovesEndSystem(Contexts& contexts) : ReactiveSystem(contexts, GameMatcher::LevelComplete) {}

private:
    bool Filter(GameEntity entity) override { return entity.isLevelComplete() && _game.hasChallengeRemainingMoves(); }

    void Execute(const GameEntities&) override {
        const GameEntity challenge = CurrentOfType(_game, ChallengeType::Moves);
        const int32_t movesLeft = _game.challengeRemainingMoves().Value;
        // More moves are better and a tie changes nothing: with a best of 3, a win with 3 left is
        // ignored and one with 4 is stored. A missing score counts as 0, so a win with 0 left
        // stores nothing.
        if (challenge && movesLeft > BestScoreOf(challenge))
            challenge.ReplaceChallengeScore(movesLeft);
    }
};

} // namespace

ChallengeTimeFeature::ChallengeTimeFeature(Contexts& contexts) {
    AddAll<ChallengeTimeStartSystem, ChallengeTimeSystem, ChallengeTimeEndSystem>(contexts);
}

ChallengeMovesFeature::ChallengeMovesFeature(Contexts& contexts) {
    AddAll<ChallengeMovesStartSystem, ChallengeMovesSystem, ChallengeMovesEndSystem>(contexts);
}
