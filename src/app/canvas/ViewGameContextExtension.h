#pragma once

#include "model/Contexts.h"

/// Opens views on the canvases. Each gives the new entity, which has its view once the view system has run, and
/// closes it when flagged `Destroyed`. `assetName` is the template's name.
namespace ViewGameContextExtension {

GameEntity CreateCanvasView(GameContext& context, std::string assetName, Handle<IView> parent, bool isPooled = false);
GameEntity CreateModalCanvasView(GameContext& context, std::string assetName, Handle<IView> parent,
                                 ModalCategory category, bool isPooled = false);

// Plain views, which take no part in the modal stacks.
GameEntity CreateAppCanvasView(GameContext& context, std::string assetName, bool isPooled = false);
GameEntity CreateGameCanvasView(GameContext& context, std::string assetName, bool isPooled = false);
GameEntity CreateUnsafeForegroundCanvasView(GameContext& context, std::string assetName, bool isPooled = false);

// Modals on the app's canvas.
GameEntity CreateAppScreen(GameContext& context, std::string assetName, bool isPooled = false);
GameEntity CreateAppPopup(GameContext& context, std::string assetName, bool isPooled = false);
GameEntity CreateModalPopup(GameContext& context, std::string assetName, bool isPooled = false);

// Modals on the game's canvas. They share their stacks with the app's.
GameEntity CreateGameScreen(GameContext& context, std::string assetName, bool isPooled = false);
GameEntity CreateGamePopup(GameContext& context, std::string assetName, bool isPooled = false);

} // namespace ViewGameContextExtension
