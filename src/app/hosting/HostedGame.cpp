/*
 * Reads the active game from the app context, and holds one scope for the whole process that
 * `SwitchGameSystem` ends at each tear-down.
 */
#include "app/hosting/HostedGame.h"

#include "model/Contexts.h"
#include "platform/core/Error.h"
#include "platform/core/Global.h"

namespace {

struct HostedGameState {
    Scope scope;
};

} // namespace

std::string HostedGame::Name() {
    const AppEntity active = Contexts::sharedInstance().app.activeGameEntity();
    Require(active != nullptr, "No game is active.");
    return active.game().GameName;
}

Lifetime HostedGame::scope() {
    return Global<HostedGameState>().scope;
}

void HostedGame::EndScope() {
    // The holder stays, so the next game takes its lifetimes from the same `Scope`.
    Global<HostedGameState>().scope.Reset();
}
