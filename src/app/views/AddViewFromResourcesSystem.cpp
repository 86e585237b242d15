#include "app/views/AddViewFromResourcesSystem.h"

#include "app/core/Assets.h"
#include "app/views/IView.h"

namespace {

Handle<IView> InstantiateView(const std::string& asset, Handle<Transform> parent) {
    return Assets::Instantiate<IView>(true, asset, parent.get());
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
    view->Link(_contexts, entity);
    entity.AddView(view);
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
