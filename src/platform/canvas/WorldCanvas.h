#pragma once

#include "platform/input/Picking.h"
#include "platform/render/QuadRenderer.h"

/// Shows its element and those below it where its transform puts them, to the cameras that see its layer. A text in the
/// world is an element with this and a `TextLabel`.
class WorldCanvas final : public QuadRenderer, public PickableSurface {
public:
    void Fill(QuadList& quads) override;
    std::optional<Hit> Pick(Vector2 screenPoint) const override;
    void ListTargets(std::vector<Target>& targets) const override;

    /// Whether it is in front of the screen's camera, on a layer that this sees.
    bool isSeen() const;
    /// The screen rectangle around one in the canvas's own space. Only while `isSeen`.
    Rect ToScreen(const Rect& local) const;

private:
    void OnEnabled() override;
    void OnDisabled() override;
};
