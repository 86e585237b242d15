// A template is an XML tree of objects and scripts in assets/templates/; docs/templates.md describes the format.
#pragma once

#include "platform/resources/Resources.h"
#include "platform/scene/SceneObject.h"

struct TemplateNode;

/// The description from which a tree of scene objects is made, any number of times.
class Template {
public:
    /// The file may lie in any folder below assets/templates/; `name` need not say which.
    static Resource<Template> Load(std::string_view name);

    const std::string& name() const { return _name; }

    /// Makes the objects, binds their fields, then creates and enables their scripts. The root is named after the
    /// template and has its authored placement, locally, under `parent`.
    SceneObject& Instantiate(Transform* parent = nullptr) const;

    /// The same, answering the root's `T`; it is an error when there is none.
    template <class T>
    Handle<T> Instantiate(Transform* parent = nullptr) const {
        const Handle<T> script = Instantiate(parent).Get<T>();
        if (!script)
            FailWithout(typeid(T));
        return script;
    }

private:
    [[noreturn]] void FailWithout(std::type_index script) const;

    std::string _name;
    std::shared_ptr<const TemplateNode> _root;
};
