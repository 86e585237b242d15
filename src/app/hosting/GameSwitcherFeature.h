#pragma once

#include "app/hosting/IGame.h"

#include <functional>

using GameFactory = std::function<std::shared_ptr<IGame>()>;

/// Hosts the games. When there is just one, it is brought up as soon as the app is initialized.
class GameSwitcherFeature final : public Feature {
public:
    GameSwitcherFeature(Contexts& contexts, std::vector<GameFactory> games);
};
