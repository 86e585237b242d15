// For a game that plays rounds for a score. Plyfold does not, and lists none of these.
#pragma once

#include "app/userdata/UserDataSystem.h"

/// Raises the high score to the score.
class HighScoreSystem final : public GameStateReactiveSystem {
public:
    explicit HighScoreSystem(Contexts& contexts) : ReactiveSystem(contexts, GameStateMatcher::Score) {}

private:
    void Execute(const GameStateEntities&) override {
        if (_gameState.highScore().Value < _gameState.score().Value)
            _gameState.ReplaceHighScore(_gameState.score().Value);
    }
};

/// Keeps a high score for each game.
struct HighScoreUserDataSystem final : UserDataSystem<GameStateEntity, HighScoreComponent> {
    explicit HighScoreUserDataSystem(Contexts& contexts)
        : UserDataSystem(contexts, {.Key = ".HighScore", .PerGame = true}) {}
};

/// Answers `StartRound` with a round at no points, unless one is under way.
class StartRoundSystem final : public GameStateReactiveSystem {
public:
    explicit StartRoundSystem(Contexts& contexts) : ReactiveSystem(contexts, GameStateMatcher::StartRound) {}

private:
    bool Filter(GameStateEntity entity) override { return entity.isStartRound() && !_gameState.isRoundStarted(); }

    void Execute(const GameStateEntities&) override {
        _gameState.ReplaceScore(0);
        _gameState.isRoundStarted(true);
    }
};
