/*
 * Instantiates the canvases and the event system from named assets and keeps them across loads.
 * Each layer becomes a game entity that pairs its view with a flag telling which layer it is; the
 * event system goes to the app context instead.
 */
#include "app/canvas/CanvasSystems.h"

#include "app/canvas/SafeCanvasView.h"
#include "app/core/Assets.h"
#include "platform/input/EventSystem.h"

namespace {

template <class T>
Handle<T> InstantiateForGood(std::string_view name) {
    const Handle<T> script = Assets::Instantiate<T>(false, name);
    script->gameObject().KeepAcrossLoads();
    return script;
}

GameEntity CreateLayerEntity(GameContext& game, Handle<IView> layer) {
    const GameEntity entity = game.CreateEntity();
    entity.AddView(layer);
    return entity;
}

} // namespace

void InitAppCanvasSystem::Initialize() {
    const auto canvas = InstantiateForGood<SafeCanvasView>("Safe App Canvas");
    CreateLayerEntity(_game, canvas->Content).isAppCanvas(true);
    CreateLayerEntity(_game, canvas->UnsafeBackground).isAppUnsafeBackgroundCanvas(true);
    CreateLayerEntity(_game, canvas->UnsafeForeground).isAppUnsafeForegroundCanvas(true);
    _app.SetCanvasEventSystem(InstantiateForGood<EventSystem>("EventSystem"));
}

void InitGameCanvasSystem::Initialize() {
    const GameEntity entity = _game.CreateEntity();
    entity.isGameCanvas(true);
    // Only the safe part gets an entity here; the two full-screen layers of this canvas are not
    // published.
    entity.AddView(InstantiateForGood<SafeCanvasView>("Safe Game Canvas")->Content);
}
