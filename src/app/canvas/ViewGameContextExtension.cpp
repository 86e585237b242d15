/*
 * Sets up the entities that views are made from: each call fills a new entity in the game context
 * with an asset name, a parent and a pooling flag. The openers differ in the parent and the modal
 * category they pass on. The modal ones go through `CreateModalCanvasView`, which adds the modal
 * parts to what `CreateCanvasView` has built. Parents are read from the canvases' own entities at
 * the time of the call, so those entities must have their views by then.
 */
#include "app/canvas/ViewGameContextExtension.h"

namespace ViewGameContextExtension {
namespace {

Handle<IView> AppCanvas(GameContext& context) {
    return context.appCanvasEntity().view().Value;
}

Handle<IView> GameCanvas(GameContext& context) {
    return context.gameCanvasEntity().view().Value;
}

} // namespace

GameEntity CreateCanvasView(GameContext& context, std::string assetName, Handle<IView> parent, bool isPooled) {
    const GameEntity entity = context.CreateEntity();
    entity.AddAsset(std::move(assetName));
    entity.AddParent(parent);
    entity.isPooled(isPooled);
    return entity;
}

GameEntity CreateModalCanvasView(GameContext& context, std::string assetName, Handle<IView> parent,
                                 ModalCategory category, bool isPooled) {
    const GameEntity entity = CreateCanvasView(context, std::move(assetName), parent, isPooled);
    // The flag and the category belong together: `ModalEngineView` reads the category of every
    // entity that has both `Modal` and a view, without asking whether there is one.
    entity.isModal(true);
    entity.AddModalCategory(category);
    return entity;
}

GameEntity CreateAppCanvasView(GameContext& context, std::string assetName, bool isPooled) {
    return CreateCanvasView(context, std::move(assetName), AppCanvas(context), isPooled);
}

GameEntity CreateGameCanvasView(GameContext& context, std::string assetName, bool isPooled) {
    return CreateCanvasView(context, std::move(assetName), GameCanvas(context), isPooled);
}

GameEntity CreateUnsafeForegroundCanvasView(GameContext& context, std::string assetName, bool isPooled) {
    const Handle<IView> foreground = context.appUnsafeForegroundCanvasEntity().view().Value;
    return CreateCanvasView(context, std::move(assetName), foreground, isPooled);
}

GameEntity CreateAppScreen(GameContext& context, std::string assetName, bool isPooled) {
    return CreateModalCanvasView(context, std::move(assetName), AppCanvas(context), ModalCategory::Screen, isPooled);
}

GameEntity CreateAppPopup(GameContext& context, std::string assetName, bool isPooled) {
    return CreateModalCanvasView(context, std::move(assetName), AppCanvas(context), ModalCategory::Popup, isPooled);
}

// Differs from `CreateAppPopup` in the category alone, so it is sorted among the `ModalPopup`
// views and not among the popups.
GameEntity CreateModalPopup(GameContext& context, std::string assetName, bool isPooled) {
    return CreateModalCanvasView(context, std::move(assetName), AppCanvas(context), ModalCategory::ModalPopup,
                                 isPooled);
}

// Has the category of `CreateAppScreen`, so screens of both canvases are sorted against each
// other.
GameEntity CreateGameScreen(GameContext& context, std::string assetName, bool isPooled) {
    return CreateModalCanvasView(context, std::move(assetName), GameCanvas(context), ModalCategory::Screen, isPooled);
}

GameEntity CreateGamePopup(GameContext& context, std::string assetName, bool isPooled) {
    return CreateModalCanvasView(context, std::move(assetName), GameCanvas(context), ModalCategory::Popup, isPooled);
}

} // namespace ViewGameContextExtension
