#pragma once

#include "app/hosting/GameSwitcherFeature.h"

/// The games that the app hosts. A test may change the list before the app starts.
std::vector<GameFactory>& HostedGames();
