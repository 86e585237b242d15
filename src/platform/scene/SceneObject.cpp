/*
 * Builds objects, puts scripts on them and keeps their active state in line with the hierarchy.
 * The dormant functions only link things together, which lets a caller assemble a whole tree
 * before any script is called back. RefreshActive then settles the flags of the object and all
 * below it, and only after that calls the scripts concerned.
 */
#include "platform/scene/SceneObject.h"

#include "platform/core/Error.h"
#include "platform/scene/SceneState.h"

SceneObject& SceneObject::Create(std::string name, Transform* parent, std::unique_ptr<Transform> transform) {
    SceneObject& object = CreateDormant(std::move(name), parent, std::move(transform));
    object.RefreshActive();
    return object;
}

SceneObject& SceneObject::CreateDormant(std::string name, Transform* parent, std::unique_ptr<Transform> transform) {
    SceneState& state = SceneState::Instance();
    // From here on the hierarchy owns the object: Scenes::Delete deletes it and takes it off the
    // count again.
    SceneObject& object = *new SceneObject;
    object._name = std::move(name);
    object._scene = state.activeScene;
    object._transform = transform.get();
    object._transform->_parent = parent;
    object._transform->siblings().push_back(object._transform);
    // The transform goes in as the first script, and deletion from the back therefore reaches it
    // last.
    object.AttachDormant(std::move(transform));
    ++state.objectCount;
    return object;
}

std::string SceneObject::path() const {
    const Transform* parent = _transform->parent();
    // Climbs to the root and adds names on the way back: "Body", then "Body/Arm", then
    // "Body/Arm/Hand".
    return parent ? parent->gameObject().path() + "/" + _name : _name;
}

void SceneObject::layer(int value) {
    Require(value >= 0 && value < LayerCount, "Layer {} is not between 0 and 31.", value);
    _layer = value;
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(_activeSelf, active) != active)
        RefreshActive();
}

void SceneObject::Destroy() {
    // A second call queues a second handle, which is empty by the time it is reached and is passed
    // over.
    SceneState::Instance().doomedObjects.emplace_back(this);
}

void SceneObject::KeepAcrossLoads() {
    _scene = {};
}

Script& SceneObject::Attach(std::unique_ptr<Script> script) {
    Script& attached = AttachDormant(std::move(script));
    attached.Refresh();
    return attached;
}

Script& SceneObject::AttachDormant(std::unique_ptr<Script> script) {
    script->_object = this;
    return *_scripts.emplace_back(std::move(script));
}

// Every flag is set before the first callback, so no script sees a half-switched tree. Creation is
// a pass of its own, so it has been gone through for the whole batch before the first Refresh.
void SceneObject::RefreshActive() {
    ScriptBatch changed;
    SpreadActive(changed.scripts());
    changed.ForEach(&Script::CreateIfDue);
    changed.ForEach(&Script::Refresh);
}

void SceneObject::SpreadActive(std::vector<Script*>& changed) {
    const Transform* parent = _transform->parent();
    // A dying object counts as inactive whatever its switch says, which is how DestroyNow turns
    // off everything below it.
    const bool active = _activeSelf && !_dying && (!parent || parent->gameObject()._activeInHierarchy);
    // The children depend on this flag and their own switches, so if it stays the same nothing
    // below can change. Switching an object under an inactive parent ends here.
    if (std::exchange(_activeInHierarchy, active) == active)
        return;
    for (const auto& script : _scripts)
        changed.push_back(script.get());
    for (const Transform* child : _transform->children())
        child->gameObject().SpreadActive(changed);
}

// Lists scripts whether active or not, unlike SpreadActive, because destruction must reach them
// all.
void SceneObject::ListScripts(std::vector<Script*>& scripts) const {
    for (const auto& script : _scripts)
        scripts.push_back(script.get());
    for (const Transform* child : _transform->children())
        child->gameObject().ListScripts(scripts);
}
