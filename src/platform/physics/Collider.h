#pragma once

#include "platform/input/Picking.h"

class btConvexShape;

/// A solid shape on an object. While it runs, the pointer can pick it, and it stops dynamic bodies or acts as a
/// trigger.
class Collider : public Script, public PickableShape {
public:
    /// A trigger stops nothing, and tells the `ITriggerHandler`s on its object what touches it.
    bool isTrigger() const { return _isTrigger; }
    void isTrigger(bool value) { _isTrigger = value; }

    /// The box around it in the world; always current.
    Bounds bounds() const override;
    /// Nothing for a ray that starts inside.
    std::optional<float> Raycast(const Ray& ray) const override;
    SceneObject& pickedObject() const final { return gameObject(); }

    /// In the world. A body's mass is centred here.
    Vector3 center() const { return transform().TransformPoint(localBounds().center()); }

    /// For the simulation: the shape around `center()` at its size in the world. It is another one after a change.
    const std::shared_ptr<btConvexShape>& solid();

    void Bind(Fields& fields) override;

protected:
    virtual Bounds localBounds() const = 0;
    /// The hit as a multiple of `direction`, which may have any length.
    virtual std::optional<float> RaycastLocal(Vector3 origin, Vector3 direction) const = 0;
    virtual std::shared_ptr<btConvexShape> MakeSolid(Vector3 scale) const = 0;
    void ShapeChanged() { _solid.reset(); }

    void OnEnabled() override;
    void OnDisabled() override;

private:
    bool _isTrigger = false;
    std::shared_ptr<btConvexShape> _solid;
    Vector3 _solidScale;
};

/// For a script on the same object as a trigger. Any running collider counts, other triggers included.
class ITriggerHandler {
public:
    virtual void OnTriggerEnter(Handle<Collider> other) = 0;
    /// Also when `other` was disabled or destroyed; the handle may then be dead.
    virtual void OnTriggerExit(Handle<Collider> other) = 0;

protected:
    ~ITriggerHandler() = default;
};
