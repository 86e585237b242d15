#pragma once

#include "model/Contexts.h"
#include "platform/scene/SceneObject.h"

/// A scene object that shows one Game entity.
class IView {
public:
    /// The scene object's name. That of a pooled view selects its pool.
    virtual const std::string& name() const = 0;
    virtual void name(std::string value) = 0;
    virtual SceneObject& gameObject() const = 0;

    virtual void Link(Contexts& contexts, GameEntity entity) = 0;

protected:
    ~IView() = default;
};
