/*
 * Gives each test a separate Contexts, with short names for its app and game contexts.
 */
#pragma once

#include "model/Contexts.h"
#include "support/ProcessTest.h"

/// A hub of the test's own.
class ContextsFixture : public ProcessTest {
protected:
    GameEntity Priced(int price) {
        GameEntity entity = game.CreateEntity();
        entity.AddPrice(price);
        return entity;
    }

    // Comes before the references below, which bind to its members.
    Contexts contexts;
    AppContext& app = contexts.app;
    GameContext& game = contexts.game;
};
