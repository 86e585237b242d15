// Finding the scripts that an event is for.
#pragma once

#include "platform/scene/SceneObject.h"

namespace Routing {

/// Calls `visit` with each running `Handler` on `object`. It may add scripts.
template <class Handler, class Visit>
void ForEachHandler(const SceneObject& object, Visit visit) {
    for (size_t index = 0; index < object.scripts().size(); ++index) {
        Script& script = *object.scripts()[index];
        if (auto* handler = dynamic_cast<Handler*>(&script); handler && script.isActiveAndEnabled())
            visit(*handler);
    }
}

/// The nearest object, from `object` upwards, that has one of the `Handlers` running; or null.
template <class... Handlers>
SceneObject* Nearest(SceneObject* object) {
    for (Transform* at = object ? &object->transform() : nullptr; at; at = at->parent()) {
        bool handles = false;
        (ForEachHandler<Handlers>(at->gameObject(), [&](Handlers&) { handles = true; }), ...);
        if (handles)
            return &at->gameObject();
    }
    return nullptr;
}

} // namespace Routing
