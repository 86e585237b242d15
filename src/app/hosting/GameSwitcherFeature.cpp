/*
 * Makes the games at start-up and registers each one on an app entity under its name, by which
 * `SwitchGameSystem` finds it. Once the app is initialized, a lone game is requested at once; with
 * none or several, the app is flagged `GameReady` instead.
 */
#include "app/hosting/GameSwitcherFeature.h"

#include "app/hosting/GameSwitcherService.h"
#include "app/hosting/SwitchGameSystem.h"

namespace {

class InitializeGameSwitcherSystem final : public AppReactiveSystem {
public:
    InitializeGameSwitcherSystem(Contexts& contexts, std::vector<GameFactory> factories)
        : ReactiveSystem(contexts, AppMatcher::AppInitialized), _factories(std::move(factories)) {}

    void Initialize() override {
        // A switch ends by clearing the service's parameters, so the service must exist before the
        // first request is carried out.
        GameSwitcherService::MakeInstance(_contexts);
        for (const GameFactory& make : _factories)
            _games.push_back(make());
        // Makes the order of the entities independent of the order of the factories.
        std::ranges::sort(_games, {}, &IGame::Name);
        for (const auto& game : _games)
            _app.CreateEntity().AddGame(game->Name(), game);
    }

private:
    void Execute(const AppEntities&) override {
        if (_games.size() == 1)
            _app.ReplaceRequestGameSwitch(_games.front()->Name());
        else
            _app.isGameReady(true);
    }

    std::vector<GameFactory> _factories;
    std::vector<std::shared_ptr<IGame>> _games;
};

} // namespace

GameSwitcherFeature::GameSwitcherFeature(Contexts& contexts, std::vector<GameFactory> games) {
    Add<InitializeGameSwitcherSystem>(contexts, std::move(games));
    Add<SwitchGameSystem>(contexts);
}
