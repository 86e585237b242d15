#pragma once

#include "ui/hud/BottomUiButton.h"
#include "ui/hud/DefaultGameUiView.h"

/// The bar of helps under the board. It fades in when a normal level is tried again, or starts with a hint.
class BottomUiView : public DefaultGameUiView,
                     public IAnyCurrentLevelListener,
                     public IAnyLevelCompleteListener,
                     public IAnyLevelCompleteRemovedListener,
                     public IAnyLevelFailedListener,
                     public IAnyLevelFailedRemovedListener {
public:
    void Bind(Fields& fields) override;
    void Link(Contexts& contexts, GameEntity entity) override;

    void OnAnyCurrentLevel(GameEntity entity, int value) override;
    void OnAnyLevelComplete(GameEntity) override { UpdateVisible(); }
    void OnAnyLevelCompleteRemoved(GameEntity) override { UpdateVisible(); }
    void OnAnyLevelFailed(GameEntity) override { UpdateVisible(); }
    void OnAnyLevelFailedRemoved(GameEntity) override { UpdateVisible(); }

protected:
    void OnCreated() override;
    bool IsVisible() const override;
    /// The bar's own object stays active; a hidden bar is transparent and has no active buttons.
    void UpdateVisible() override;

private:
    void SetButtonsActive(bool active);

    std::vector<Handle<BottomUiButton>> _bottomUiButtons;
    Handle<CanvasGroup> _canvasGroup;
    /// The completed levels at the last start of a level.
    int _lastLevel = -1;
    /// Whether the bar is allowed in this level.
    bool _active = false;
};
