#include "launch/Games.h"

#include "platform/core/Global.h"

namespace {

struct GameList {
    std::vector<GameFactory> factories;
};

} // namespace

std::vector<GameFactory>& HostedGames() {
    return Global<GameList>().factories;
}
