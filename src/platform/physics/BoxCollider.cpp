/*
 * Keeps one box in the object's own space for ray tests, bounds and the simulation's solid. A box
 * set by template or setter wins; the mesh's bounds step in only when none is set by the time of
 * `OnCreated`. Every change goes through the setter, which drops the cached solid.
 */
#include "platform/physics/BoxCollider.h"

#include "platform/physics/Bullet.h"
#include "platform/render/MeshFilter.h"
#include "platform/scene/ScriptFields.h"

REGISTER_SCRIPT(BoxCollider);

void BoxCollider::localBounds(Bounds value) {
    _box = value;
    ShapeChanged();
}

void BoxCollider::Bind(Fields& fields) {
    Collider::Bind(fields);
    std::optional<Vector3> center, size;
    BIND(center, size);
    if (center || size)
        localBounds(Bounds::Around(center.value_or(Vector3(0)), size.value_or(Vector3(1))));
}

void BoxCollider::OnCreated() {
    if (const Handle<MeshFilter> filter = gameObject().Get<MeshFilter>(); !_box && filter && filter->mesh())
        localBounds(filter->mesh()->bounds);
}

std::optional<float> BoxCollider::RaycastLocal(Vector3 origin, Vector3 direction) const {
    const Bounds box = localBounds();
    float leave = std::numeric_limits<float>::infinity(), enter = -leave;
    for (int axis = 0; axis < 3; ++axis) {
        const float toMin = box.min[axis] - origin[axis], toMax = box.max[axis] - origin[axis];
        if (direction[axis] != 0) {
            // The ray is in the box while it is between all three pairs of planes, so the last
            // entry and the first exit count. From z = -2 along (0, 0, 2), the unit cube gives
            // 0.75 and 1.25.
            enter = std::max(enter, std::min(toMin / direction[axis], toMax / direction[axis]));
            leave = std::min(leave, std::max(toMin / direction[axis], toMax / direction[axis]));
        } else if (toMin > 0 || toMax < 0) {
            return std::nullopt;
        }
    }
    // A negative `enter` means that the ray starts inside or has passed the box.
    return enter >= 0 && enter <= leave ? std::optional(enter) : std::nullopt;
}

std::shared_ptr<btConvexShape> BoxCollider::MakeSolid(Vector3 scale) const {
    // A mirrored object has a negative scale, and a flat box a zero extent; neither may reach the
    // library.
    const Vector3 extents = glm::max(glm::abs(localBounds().extents() * scale), SolidMargin);
    auto box = std::shared_ptr<btBoxShape>(new btBoxShape(ToBullet(extents)));
    box->setMargin(SolidMargin);
    return box;
}
