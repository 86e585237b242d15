// What is under the pointer: screen canvases come first, then world canvases, then colliders. Whatever can be hit
// joins `Running<PickableSurface>` or `Running<PickableShape>` while it is enabled.
#pragma once

#include "platform/math/Bounds.h"
#include "platform/math/Ray.h"
#include "platform/math/Rect.h"
#include "platform/scene/SceneObject.h"

#include <optional>
#include <vector>

/// Something flat that is drawn over the world, such as a canvas.
class PickableSurface {
public:
    struct Hit {
        SceneObject* object = nullptr;
        /// Of several hits, one on the screen wins, then the highest order, then the nearest, then the latest to join.
        bool onScreen = true;
        int order = 0;
        float distance = 0;
    };

    struct Target {
        SceneObject* object = nullptr;
        Rect rect;
    };

    virtual std::optional<Hit> Pick(Vector2 screenPoint) const = 0;
    /// Adds the screen rectangle of each object that `Pick` can answer.
    virtual void ListTargets(std::vector<Target>& targets) const = 0;

protected:
    ~PickableSurface() = default;
};

/// A solid in the world, such as a collider. It is picked through the screen's camera, if that sees its layer.
class PickableShape {
public:
    virtual SceneObject& pickedObject() const = 0;
    /// How far along the world-space `ray` the shape begins.
    virtual std::optional<float> Raycast(const Ray& ray) const = 0;
    /// In the world.
    virtual Bounds bounds() const = 0;

protected:
    ~PickableShape() = default;
};

namespace Picking {

/// The whole screen, in pixels; nothing is picked outside it.
Rect ScreenRect();

/// The topmost object at a screen point, or null.
SceneObject* Pick(Vector2 screenPoint);

/// The control that a tap at a screen point reaches, as `Controls` lists it: the nearest object from the one picked
/// upwards that answers a press or a click; or null.
SceneObject* ControlAt(Vector2 screenPoint);

/// An object that answers a press or a click, and a screen point at which a tap reaches it.
struct Control {
    Handle<SceneObject> object;
    Vector2 at;
};

/// Every control that is not covered and that `RespondsToInteraction`.
std::vector<Control> Controls();

} // namespace Picking
