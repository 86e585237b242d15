/*
 * Keeps the context's level provider matched to the active game. At start-up the switch only
 * stores it, and InitializeLevelProviderSystem must be initialized afterwards, since it does
 * nothing without one. On a later change the switch raises a request entity that makes that system
 * initialize the newcomer.
 */
#include "game/provider/LevelProviderSystems.h"

#include "app/hosting/IGame.h"
#include "game/provider/ILevelBasedGame.h"
#include "game/provider/ILevelProvider.h"

void SwitchLevelProviderSystem::UpdateLevelProvider(bool initializeProvider) {
    if (!_app.isActiveGame())
        return;
    IGame* game = _app.activeGameEntity().game().Game.get();
    if (!game)
        return;
    auto* levelBased = dynamic_cast<ILevelBasedGame*>(game);
    Require(levelBased, "The game {} runs the level flow, but is no ILevelBasedGame.", game->Name());
    _game.ReplaceLevelProvider(levelBased->LevelProvider());
    if (initializeProvider)
        _input.CreateEntity().isInitializeLevelProvider(true);
}

void InitializeLevelProviderSystem::Initialize() {
    if (_game.hasLevelProvider())
        _game.levelProvider().Value->Initialize();
}

void InitializeLevelProviderSystem::TearDown() {
    if (_game.hasLevelProvider())
        _game.levelProvider().Value->CleanUp();
}
