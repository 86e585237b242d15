/*
 * Keeps one changeable list of game factories for the process, which starts with the fold game's.
 */
#include "launch/Games.h"

#include "launch/Plyfold.h"
#include "platform/core/Global.h"

namespace {

struct GameList {
    std::vector<GameFactory> factories{[] { return std::make_shared<Plyfold::Plyfold>(); }};
};

} // namespace

std::vector<GameFactory>& HostedGames() {
    return Global<GameList>().factories;
}
