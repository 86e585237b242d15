/*
 * Works out world placement on demand by walking up the parent chain. Nothing is cached, so a
 * change to an ancestor shows at the next read. The world setters go the other way: they turn the
 * value into the parent's space and store only local values. The hierarchy is held twice, as a
 * parent pointer and as an entry in the parent's child list or the scene's roots, and the two must
 * change together.
 */
#include "platform/scene/Transform.h"

#include "platform/core/Error.h"
#include "platform/core/ErrorBoundary.h"
#include "platform/resources/Fields.h"
#include "platform/scene/SceneState.h"

#include <climits>

namespace {

/// A part scaled to nothing cannot be scaled back; it gives 0, not infinity.
Vector3 Unscaled(Vector3 vector, Vector3 scale) {
    for (int axis = 0; axis < 3; ++axis)
        vector[axis] = scale[axis] == 0 ? 0 : vector[axis] / scale[axis];
    return vector;
}

} // namespace

Vector3 Transform::position() const {
    return _parent ? _parent->TransformPoint(localPosition()) : localPosition();
}

// Ends in the virtual local setter, so a subclass that derives its position can handle the value
// itself.
void Transform::position(Vector3 value) {
    localPosition(_parent ? _parent->InverseTransformPoint(value) : value);
}

Quaternion Transform::rotation() const {
    return _parent ? _parent->rotation() * _localRotation : _localRotation;
}

// The conjugate equals the inverse only for unit quaternions, hence the normalizing of what is
// stored.
void Transform::rotation(Quaternion value) {
    _localRotation = glm::normalize(_parent ? glm::conjugate(_parent->rotation()) * value : value);
}

Vector3 Transform::worldScale() const {
    if (!_parent)
        return _localScale;
    // Each of our axes takes the scale of the parent's axes that it lies along.
    const glm::mat3 turn = glm::mat3_cast(_localRotation);
    const Vector3 above = _parent->worldScale();
    if (above.x == above.y && above.y == above.z)
        return above * _localScale;
    // The squares in each column of a rotation matrix sum to 1, so they serve as weights. Under a
    // parent scaled (2, 1, 1), a quarter turn about z gives our x axis 1 and our y axis 2; an
    // eighth of a turn gives both 1.5.
    return above * glm::matrixCompMult(turn, turn) * _localScale;
}

Matrix4 Transform::localToParent() const {
    const glm::mat3 turn = glm::mat3_cast(_localRotation);
    return {Vector4(turn[0] * _localScale.x, 0), Vector4(turn[1] * _localScale.y, 0),
            Vector4(turn[2] * _localScale.z, 0), Vector4(localPosition(), 1)};
}

Matrix4 Transform::localToWorld() const {
    return _parent ? _parent->localToWorld() * localToParent() : localToParent();
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    const Vector3 inParent = localPosition() + _localRotation * (_localScale * local);
    return _parent ? _parent->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const Vector3 inParent = _parent ? _parent->InverseTransformPoint(world) : world;
    // Undoes TransformPoint in reverse order: offset, then rotation, then scale.
    return Unscaled(glm::conjugate(_localRotation) * (inParent - localPosition()), _localScale);
}

void Transform::SetParent(Transform* parent, Keep keep) {
    // A loop in the hierarchy would make every walk up the parents endless.
    Require(!parent || !parent->IsChildOf(*this), "\"{}\" cannot be put below itself.", gameObject().name());
    if (parent == _parent)
        return SetAsLastSibling();

    // These go through `_parent`, so they must be read before it changes.
    const Vector3 oldPosition = position(), oldScale = worldScale();
    const Quaternion oldRotation = rotation();
    // An object that becomes a root stays in the scene that it was in.
    for (const Transform* above = _parent; above; above = above->_parent)
        gameObject()._scene = above->gameObject()._scene;
    // `siblings()` picks its list by `_parent`, so the entry must leave the old list before the
    // pointer changes.
    std::erase(siblings(), this);
    _parent = parent;
    siblings().push_back(this);
    if (keep == Keep::World) {
        position(oldPosition);
        rotation(oldRotation);
        // With our own scale at 1, `worldScale()` is what the new parents contribute. An old scale
        // of 6 below parents that give 2 leaves 3. The rotation must be set by now, because the
        // result depends on it.
        _localScale = Vector3(1);
        _localScale = Unscaled(oldScale, worldScale());
    }

    gameObject().RefreshActive();
    ScriptBatch moved;
    gameObject().ListScripts(moved.scripts());
    moved.ForEach([](Script& script) {
        if (script._stage != Stage::Made && script._stage != Stage::Destroyed)
            ErrorBoundary::Run([&] { script.OnParentChanged(); });
    });
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsChildOf(ancestor));
}

// Names may repeat among siblings: for "a/b", a first "a" without a "b" does not end the search,
// and the next "a" is tried.
Transform* Transform::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    for (Transform* child : _children)
        if (child->gameObject().name() == path.substr(0, slash))
            if (Transform* found = slash == path.npos ? child : child->Find(path.substr(slash + 1)))
                return found;
    return nullptr;
}

int Transform::siblingIndex() const {
    return static_cast<int>(std::ranges::find(siblings(), this) - siblings().begin());
}

void Transform::siblingIndex(int index) {
    std::vector<Transform*>& list = siblings();
    std::erase(list, this);
    // The limit is the list without this transform: among three siblings, index 5 becomes 2, the
    // last place.
    list.insert(list.begin() + std::clamp(index, 0, static_cast<int>(list.size())), this);
}

void Transform::SetAsLastSibling() {
    siblingIndex(INT_MAX);
}

void Transform::Bind(Fields& fields) {
    if (Vector3 authored; fields("position", authored))
        localPosition(authored);
    fields("rotation", _localRotation);
    fields("scale", _localScale);
}

std::vector<Transform*>& Transform::siblings() const {
    return _parent ? _parent->_children : SceneState::Instance().roots;
}
