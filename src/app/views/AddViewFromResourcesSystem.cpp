#include "app/views/AddViewFromResourcesSystem.h"

#include "app/core/Assets.h"
#include "app/views/EngineView.h"
#include "platform/core/ErrorBoundary.h"

namespace {

Handle<IView> InstantiateView(const std::string& asset, Handle<Transform> parent) {
    return Assets::Instantiate<IView>(true, asset, parent.get());
}

/// A view whose `Link` has thrown is half set up, and so may be the views that it was linking below it, while they
/// already listen and count down. Each ends its link as a closed view does, before it hears or runs anything more;
/// the object goes, and so does the entity, which would otherwise stand without a view in its modal stack.
void TakeApart(IView& view, GameEntity entity) {
    SceneObject& object = view.gameObject();
    for (const Handle<EngineView>& linked : object.GetAllInChildren<EngineView>(Search::All))
        linked->Unlink();
    object.SetActive(false);
    object.Destroy();
    if (entity.isEnabled())
        entity.isDestroyed(true);
}

} // namespace

void AddViewFromResourcesSystem::Execute(const GameEntities& entities) {
    for (GameEntity entity : entities)
        // Linking one view may have done away with the next entity.
        if (Filter(entity))
            AddView(entity);
}

void AddViewFromResourcesSystem::AddView(GameEntity entity) {
    const std::string asset = entity.asset().Value;
    const Handle<Transform> parent = entity.hasParent() ? &entity.parent().Value->gameObject().transform() : nullptr;
    const Handle<IView> view = entity.isPooled() ? TakeFromPool(asset, parent) : InstantiateView(asset, parent);
    view->name(asset);
    // Linking runs the view's own code: what it throws stops at this view, and the next one is still made.
    if (ErrorBoundary::Run([&] { view->Link(_contexts, entity); }))
        entity.AddView(view);
    else
        TakeApart(*view, entity);
}

Handle<IView> AddViewFromResourcesSystem::TakeFromPool(const std::string& asset, Handle<Transform> parent) {
    GameEntity pool = _game.GetEntityWithObjectPool(asset);
    if (!pool) {
        pool = _game.CreateEntity();
        pool.AddObjectPool(
            asset, std::make_shared<ecs::ObjectPool<Handle<IView>>>([=] { return InstantiateView(asset, parent); }));
    }

    // A waiting view dies with the parent that it was left under.
    Handle<IView> view;
    while (!view)
        view = pool.objectPool().Value->Get();

    Transform& transform = view->gameObject().transform();
    transform.SetParent(parent.get(), Keep::Local);
    transform.SetAsLastSibling();
    if (!parent)
        view->gameObject().KeepAcrossLoads();
    return view;
}
