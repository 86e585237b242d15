#pragma once

#include "ui/hud/GameUiView.h"

/// A view of the HUD of normal levels, which a mode with a HUD of its own can hide too.
class DefaultGameUiView : public GameUiView, public IAnyDefaultGameUiBlockersListener {
public:
    void Link(Contexts& contexts, GameEntity entity) override;
    void OnAnyDefaultGameUiBlockers(GameEntity, const std::set<const void*>&) override { UpdateVisible(); }

protected:
    bool IsVisible() const override {
        return GameUiView::IsVisible() && contexts().game.defaultGameUiBlockers().Value.empty();
    }
};
