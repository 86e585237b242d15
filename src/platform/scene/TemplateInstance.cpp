#include "platform/scene/TemplateInstance.h"

#include "platform/scene/ScriptFields.h"

namespace {

/// Searches breadth first, so that the shallowest wins.
SceneObject* FindShallowest(std::span<Transform* const> tops, std::string_view path) {
    const size_t slash = path.find('/');
    std::vector<Transform*> queue(tops.begin(), tops.end());
    for (size_t next = 0; next < queue.size(); ++next) {
        const Transform& candidate = *queue[next];
        if (candidate.gameObject().name() == path.substr(0, slash))
            return slash == path.npos ? &candidate.gameObject()
                                      : FindShallowest(candidate.children(), path.substr(slash + 1));
        queue.insert(queue.end(), candidate.children().begin(), candidate.children().end());
    }
    return nullptr;
}

} // namespace

SceneObject* TemplateInstance::Make(std::span<const TemplateNode> nodes, Transform* parent, Lifetime scene) {
    TemplateInstance instance;
    for (const TemplateNode& node : nodes) {
        SceneObject& root = instance.Build(node, parent);
        root._scene = scene;
        instance._roots.push_back(&root.transform());
    }
    try {
        for (size_t i = 0; i < nodes.size(); ++i)
            instance.Bind(nodes[i], instance._roots[i]->gameObject());
    } catch (...) {
        for (const Transform* root : instance._roots) {
            root->gameObject()._activeSelf = false;
            root->gameObject().Destroy();
        }
        throw;
    }
    for (const Transform* root : instance._roots)
        root->gameObject().RefreshActive();
    return nodes.empty() ? nullptr : &instance._roots.front()->gameObject();
}

SceneObject& TemplateInstance::Build(const TemplateNode& node, Transform* parent) {
    SceneObject& object = SceneObject::CreateDormant(node.name, parent, node.makePlacement());
    for (const TemplateNode::ScriptEntry& script : node.scripts)
        object.AttachDormant(script.make());
    for (const TemplateNode& child : node.children)
        Build(child, &object.transform());
    return object;
}

void TemplateInstance::Bind(const TemplateNode& node, SceneObject& object) {
    _binding = &object;
    Fields own(node.fields, this);
    own("active", object._activeSelf);
    if (own("layer", object._layer) && (object._layer < 0 || object._layer >= SceneObject::LayerCount))
        node.fields.Find("layer")->Fail("a layer is from 0 to 31");
    object.transform().Bind(own);
    own.RequireAllClaimed();

    for (size_t i = 0; i < node.scripts.size(); ++i) {
        Script& script = *object._scripts[i + 1];
        Fields fields(node.scripts[i].fields, this);
        if (bool enabled = true; fields("enabled", enabled))
            script.enabled(enabled);
        script.Bind(fields);
        fields.RequireAllClaimed();
    }

    for (size_t i = 0; i < node.children.size(); ++i) {
        SceneObject& child = object.transform().children()[i]->gameObject();
        child._layer = object._layer;
        Bind(node.children[i], child);
    }
}

SceneObject* TemplateInstance::FindObject(std::string_view reference, const Fields& fields) {
    if (!fields.context() || reference.empty())
        return nullptr;
    const auto& instance = static_cast<const TemplateInstance&>(*fields.context());
    if (reference == ".")
        return instance._binding;
    for (const Transform* above = &instance._binding->transform();; above = above->parent()) {
        if (SceneObject* found = FindShallowest(above->children(), reference))
            return found;
        if (std::ranges::count(instance._roots, above) > 0)
            return FindShallowest(instance._roots, reference);
    }
}

SceneObject* detail::FindBoundObject(std::string_view reference, const Fields& fields) {
    return TemplateInstance::FindObject(reference, fields);
}
