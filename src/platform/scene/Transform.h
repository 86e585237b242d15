#pragma once

#include "platform/math/Quaternion.h"
#include "platform/scene/Script.h"

#include <span>
#include <string_view>
#include <vector>

/// What stays the same when an object gets another parent.
enum class Keep { World, Local };

/// A scene object's placement and its place in the hierarchy. Every object has exactly one.
class Transform : public Script {
public:
    /// A canvas element derives its position from its anchors, hence virtual.
    virtual Vector3 localPosition() const { return _localPosition; }
    virtual void localPosition(Vector3 value) { _localPosition = value; }
    Quaternion localRotation() const { return _localRotation; }
    void localRotation(Quaternion value) { _localRotation = value; }
    Vector3 localScale() const { return _localScale; }
    void localScale(Vector3 value) { _localScale = value; }

    /// The placement in the world, always current.
    Vector3 position() const;
    void position(Vector3 value);
    Quaternion rotation() const;
    void rotation(Quaternion value);
    /// Exact unless a turned object stands under an unevenly scaled one.
    Vector3 worldScale() const;
    Vector3 right() const { return rotation() * Axis::Right; }
    Vector3 up() const { return rotation() * Axis::Up; }
    Vector3 forward() const { return rotation() * Axis::Forward; }

    Matrix4 localToParent() const;
    Matrix4 localToWorld() const;
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

    /// Null at the root of a scene.
    Transform* parent() const { return _parent; }
    /// Makes this the last child of `parent`, or a root when that is null.
    void SetParent(Transform* parent, Keep keep = Keep::World);
    /// True for the transform itself, too.
    bool IsChildOf(const Transform& ancestor) const;

    /// Good until the hierarchy changes.
    std::span<Transform* const> children() const { return _children; }
    /// The descendant at a path of names parted by "/", or null.
    Transform* Find(std::string_view path) const;

    int siblingIndex() const;
    /// An index out of range means the nearest end.
    void siblingIndex(int index);
    void SetAsLastSibling();

    /// Binds `position`, `rotation` and `scale`, all local.
    void Bind(Fields& fields) override;

private:
    friend class SceneObject;
    friend class Scenes;

    /// The list that holds this transform: its parent's children, or the roots.
    std::vector<Transform*>& siblings() const;

    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    Vector3 _localPosition;
    Quaternion _localRotation;
    Vector3 _localScale{1};
};
