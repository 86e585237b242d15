// Operations on scene objects and their scripts. A collection holds handles or pointers.
#pragma once

#include "platform/math/Rect.h"
#include "platform/scene/SceneObject.h"

class MaterialPropertyBlock;

namespace SceneObjectExtensions {

template <class T>
T& GetOrAddComponent(SceneObject& go) {
    const Handle<T> present = go.Get<T>();
    return present ? *present : go.Add<T>();
}

/// The footprint on the ground of the running colliders here and below.
Rect GetBounds(const SceneObject& go);

template <class Objects>
void SetActive(const Objects& collection, bool value) {
    for (const auto& object : collection)
        object->SetActive(value);
}

} // namespace SceneObjectExtensions

namespace BehaviourExtensions {

template <class Scripts>
void SetEnabled(const Scripts& collection, bool enabled) {
    for (const auto& script : collection)
        script->enabled(enabled);
}

} // namespace BehaviourExtensions

namespace RendererExtensions {

template <class Renderers>
void SetPropertyBlock(const Renderers& renderers, const MaterialPropertyBlock& mpb) {
    for (const auto& renderer : renderers)
        renderer->SetPropertyBlock(mpb);
}

} // namespace RendererExtensions
