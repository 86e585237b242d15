#pragma once

#include "model/System.h"

#include <optional>

/// Keeps one local notification, for the next wait to end. One that ends within a minute gets none.
class IdleReadyToCollectNotificationsSystem final : public GameReactiveSystem {
public:
    explicit IdleReadyToCollectNotificationsSystem(Contexts& contexts)
        : ReactiveSystem(contexts, GameMatcher::AllOf(GameMatcher::IdleArea, GameMatcher::IdleCollectTime)) {}

private:
    void Execute(const GameEntities&) override;
    std::optional<TimeSpan> ShortestWait() const;
};
