#pragma once

#include "app/views/EngineView.h"

/// Base of the HUD's views, which hide while anyone blocks the HUD. To add a condition, combine it with `IsVisible`
/// and call `UpdateVisible` when it changes; never switch the view's own object elsewhere.
class GameUiView : public EngineView, public IAnyGameUiBlockersListener {
public:
    void Link(Contexts& contexts, GameEntity entity) override;
    void OnAnyGameUiBlockers(GameEntity, const std::set<const void*>&) override { UpdateVisible(); }

protected:
    virtual bool IsVisible() const { return contexts().game.gameUiBlockers().Value.empty(); }
    virtual void UpdateVisible() { gameObject().SetActive(IsVisible()); }
};
