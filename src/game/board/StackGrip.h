#pragma once

#include "platform/core/Handle.h"
#include "platform/input/Picking.h"
#include "platform/scene/Script.h"

class BoxCollider;

/// Lets the player take a stack anywhere that it shows. A tall stack hides the cell behind it, so there its upper part
/// gives way: every stack can always be reached.
class StackGrip final : public Script, public PickableShape {
public:
    /// Spans a stack of so many pieces, and stretches the bottom piece's collider over the part that never gives way.
    void Fit(BoxCollider& bottomPiece, int pieces);

    SceneObject& pickedObject() const override { return gameObject(); }
    std::optional<float> Raycast(const Ray& ray) const override;
    Bounds bounds() const override;

    void Bind(Fields& fields) override;

private:
    void OnEnabled() override;
    void OnDisabled() override;

    /// Never enabled: it only lends its shape.
    Handle<BoxCollider> _wholeStack;
};
