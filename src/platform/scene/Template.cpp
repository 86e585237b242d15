#include "platform/scene/Template.h"

#include "platform/core/Error.h"
#include "platform/scene/SceneState.h"
#include "platform/scene/TemplateInstance.h"

Resource<Template> Template::Load(std::string_view name) {
    const auto file = TemplateNode::FindFile(name);
    if (!file)
        return nullptr;
    auto loaded = std::make_shared<Template>();
    loaded->_name = name;
    loaded->_root = std::make_shared<TemplateNode>(TemplateNode::Read(*file));
    return loaded;
}

SceneObject& Template::Instantiate(Transform* parent) const {
    return *TemplateInstance::Make({_root.get(), 1}, parent, SceneState::Instance().activeScene);
}

void Template::FailWithout(std::type_index script) const {
    Fail("The root of the template \"{}\" has no {}.", _name, ScriptRegistry::NameOf(script));
}
