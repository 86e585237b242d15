#pragma once

#include "platform/resources/Fields.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TemplateNode.h"

/// The making of one set of objects from template nodes: all are built, then all bound, then all woken.
class TemplateInstance : private Fields::Context {
public:
    /// Makes each of `nodes` under `parent` or else in `scene`, and answers the first. When a field fails to bind, none
    /// is ever woken.
    static SceneObject* Make(std::span<const TemplateNode> nodes, Transform* parent, Lifetime scene);

    /// The object that `reference` names, seen from the script that `fields` belongs to; or null.
    static SceneObject* FindObject(std::string_view reference, const Fields& fields);

private:
    SceneObject& Build(const TemplateNode& node, Transform* parent);
    void Bind(const TemplateNode& node, SceneObject& object);

    std::vector<Transform*> _roots;
    SceneObject* _binding = nullptr;
};
