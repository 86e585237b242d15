#include "app/hosting/SwitchGameSystem.h"

#include "app/core/Assets.h"
#include "app/hosting/GameSwitcherService.h"
#include "app/hosting/HostedGame.h"
#include "app/hosting/IGame.h"
#include "app/views/IView.h"
#include "platform/core/ErrorBoundary.h"

#include <algorithm>

namespace {

/// One of a game's groups of systems, and its place in the root list.
struct HostedSystems {
    std::shared_ptr<Feature> systems, barrier;
};

std::vector<HostedSystems> SystemsOf(IGame& game, AppContext& app) {
    std::vector<HostedSystems> all{{game.ViewBarrierSystems(), app.appSystemsViewBarrier().Value},
                                   {game.AfterEventsBarrierSystems(), app.appSystemsAfterEventsBarrier().Value}};
    std::erase_if(all, [](const HostedSystems& each) { return !each.systems; });
    return all;
}

using ViewPools = std::vector<std::shared_ptr<ecs::ObjectPool<Handle<IView>>>>;

void NotePools(GameContext& game, ViewPools& pools) {
    for (GameEntity entity : game.GetGroup(GameMatcher::ObjectPool))
        if (std::ranges::find(pools, entity.objectPool().Value) == pools.end())
            pools.push_back(entity.objectPool().Value);
}

void DestroyWaitingViews(const ViewPools& pools) {
    for (const auto& pool : pools)
        for (const Handle<IView>& view : pool->Drain())
            if (view)
                view->gameObject().Destroy();
}

template <class Context>
void DestroyTagged(Context& context, const std::string& gameName) {
    for (const auto& entity : context.GetEntitiesWithGameTag(gameName).GetEntities())
        entity.Destroy();
}

} // namespace

void SwitchGameSystem::Initialize() {
    const auto tag = [this](auto entity) {
        if (const AppEntity active = _app.activeGameEntity())
            entity.AddGameTag(active.game().GameName);
    };
    _game.OnEntityCreated(this, tag);
    _gameState.OnEntityCreated(this, tag);
    _config.OnEntityCreated(this, tag);
    _audio.OnEntityCreated(this, tag);
}

void SwitchGameSystem::Execute(const AppEntities&) {
    const std::string name = _app.requestGameSwitch().Value;
    _app.RemoveRequestGameSwitch();

    if (const AppEntity active = _app.activeGameEntity()) {
        TearDownGame(*active.game().Game);
        active.isActiveGame(false);
    }
    if (const AppEntity requested = _app.GetEntityWithGame(name)) {
        requested.isActiveGame(true);
        BringUp(*requested.game().Game);
    }

    if (_app.hasRequestGameSwitch())
        _app.ReplaceRequestGameSwitch(_app.requestGameSwitch().Value);
    else
        GameSwitcherService::Instance().ClearParameters();
}

void SwitchGameSystem::BringUp(IGame& game) {
    for (const auto& [systems, barrier] : SystemsOf(game, _app)) {
        systems->ActivateReactiveSystems();
        systems->Initialize();
        systems->Execute();
        barrier->Add(systems);
    }
}

void SwitchGameSystem::TearDownGame(IGame& game) {
    const std::vector<HostedSystems> hosted = SystemsOf(game, _app);
    for (const HostedSystems& each : hosted)
        each.systems->TearDown();

    // The pools' own entities are about to go, and views may still enter pools that are made meanwhile.
    ViewPools pools;
    NotePools(_game, pools);
    RetireEntities(game.Name());
    for (const HostedSystems& each : hosted)
        each.systems->DeactivateReactiveSystems();
    NotePools(_game, pools);
    DestroyWaitingViews(pools);

    for (const auto& [systems, barrier] : hosted)
        barrier->Remove(systems);
    HostedGame::EndScope();
    game.Reset();
    Assets::ClearCaches();
    Resources::UnloadUnused();
}

void SwitchGameSystem::RetireEntities(const std::string& gameName) {
    for (GameEntity entity : _game.GetEntitiesWithGameTag(gameName)) {
        entity.isDestroyed(true);
        entity.isPooled(false);
    }
    for (GameStateEntity entity : _gameState.GetEntitiesWithGameTag(gameName))
        entity.isDestroyed(true);

    // One more frame, in which the views hear of it and close.
    const std::shared_ptr<Feature> root = _app.appSystems().value;
    _switching = true;
    ErrorBoundary::Run([&] { root->Execute(); });
    _switching = false;
    root->Cleanup();

    DestroyTagged(_input, gameName);
    DestroyTagged(_config, gameName);
    DestroyTagged(_audio, gameName);

    // What went with them, such as a pause that ends as its entity goes, is told now, to the listeners that outlive
    // the game. Told in the next frame, it would reach the next game's views, and close its main menu.
    for (const std::shared_ptr<Feature>& events : _app.appSystemsEvents().Value)
        ErrorBoundary::Run([&] { events->Execute(); });
}
