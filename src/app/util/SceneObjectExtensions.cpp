/*
 * Collects the bounds of the active, enabled colliders at or below an object, then flattens the
 * box around them to a ground rectangle.
 */
#include "app/util/SceneObjectExtensions.h"

#include "app/util/BoundsExtensions.h"
#include "platform/physics/Collider.h"

Rect SceneObjectExtensions::GetBounds(const SceneObject& go) {
    std::vector<Bounds> boxes;
    for (const Handle<Collider>& collider : go.GetAllInChildren<Collider>())
        if (collider->isActiveAndEnabled())
            boxes.push_back(collider->bounds());
    return BoundsExtensions::ToRectXZ(BoundsExtensions::GetBounds(boxes));
}
