/*
 * Edits a copy of the stored set of owners, and replaces the component only if the copy came out
 * different.
 */
#include "ui/hud/GameUiBlockers.h"

namespace {

/// Answers whether `tokens` changed.
bool SetToken(std::set<const void*>& tokens, const void* owner, bool present) {
    // An owner counts once: blocking twice changes nothing the second time, and one withdrawal is
    // enough.
    return present ? tokens.insert(owner).second : tokens.erase(owner) > 0;
}

} // namespace

void SetGameUiBlocked(GameContext& game, const void* owner, bool blocked) {
    if (auto tokens = game.gameUiBlockers().Value; SetToken(tokens, owner, blocked))
        game.ReplaceGameUiBlockers(std::move(tokens));
}

void SetDefaultGameUiBlocked(GameContext& game, const void* owner, bool blocked) {
    if (auto tokens = game.defaultGameUiBlockers().Value; SetToken(tokens, owner, blocked))
        game.ReplaceDefaultGameUiBlockers(std::move(tokens));
}
