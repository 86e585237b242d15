/*
 * Raises the lifetime totals by one when a level is started, won or started again. Starts and wins
 * have a second total that grows only in the first session. SaturatingAdd keeps a full counter at
 * its limit instead of overflowing.
 */
#include "game/level/LevelCounterSystems.h"

#include "model/level/LevelMetaData.h"
#include "platform/core/Numbers.h"

void TotalLevelStartsSystem::Execute(const GameEntities&) {
    _gameState.ReplaceTotalLevelStarts(SaturatingAdd(_gameState.totalLevelStarts().Value, 1));
    if (_app.isFirstSession())
        _gameState.ReplaceTotalLevelStartsFirstSession(
            SaturatingAdd(_gameState.totalLevelStartsFirstSession().Value, 1));
}

void TotalLevelCompletesSystem::Execute(const GameEntities&) {
    _gameState.ReplaceTotalLevelCompletes(SaturatingAdd(_gameState.totalLevelCompletes().Value, 1));
    if (_app.isFirstSession())
        _gameState.ReplaceTotalLevelCompletesFirstSession(
            SaturatingAdd(_gameState.totalLevelCompletesFirstSession().Value, 1));
}

void TotalLevelRetriesSystem::Execute(const GameEntities&) {
    const LevelMetaData& data = *_game.currentLevelMetaData().Data;
    // Earlier attempts only decide whether this start counts: with Fails at 3 the total still
    // grows by one.
    if (data.Retries > 0 || data.Fails > 0)
        _gameState.ReplaceTotalLevelRetries(SaturatingAdd(_gameState.totalLevelRetries().Value, 1));
}
