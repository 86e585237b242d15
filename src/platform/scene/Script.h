#pragma once

#include "platform/core/Handle.h"

#include <string>

class Fields;
class SceneObject;
class Transform;

/// A behaviour on a scene object, which owns it. Hold one by `Handle`; a reference is good for the present callback.
///
/// The callbacks come in this order: `Bind` and `OnCreated` inside instantiation (`OnCreated` waits for the first
/// activation of an inactive object), `OnEnabled`, `OnStart` before its first frame, `OnFrame`, `OnDisabled`, and
/// `OnDestroying` if it was created. What a callback throws is reported to the `ErrorBoundary`, except from `Bind`.
class Script : public Tracked {
public:
    virtual ~Script() = default;

    /// Neither is there yet in the constructor.
    SceneObject& gameObject() const { return *_object; }
    Transform& transform() const;

    /// The script's own switch. It runs only while this is on and its object is active in the hierarchy.
    bool enabled() const { return _enabled; }
    void enabled(bool value);
    bool isActiveAndEnabled() const { return _running; }

    /// Disables the script and takes it off its object at the end of the frame.
    void DestroyScript();

    /// Lists the fields that a template may set; see `Fields`. An override calls its base's first.
    virtual void Bind(Fields&) {}

protected:
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    virtual void OnStart() {}
    virtual void OnFrame() {}
    virtual void OnDisabled() {}
    virtual void OnDestroying() {}
    /// Its object, or one above it, got another parent.
    virtual void OnParentChanged() {}

private:
    friend class SceneObject;
    friend class Scenes;
    friend class Transform;

    enum class Stage : uint8_t { Made, Creating, Created, Started, Destroyed };

    void CreateIfDue();
    /// Runs the callbacks that bring the script in line with its own switch and its object's.
    void Refresh();
    void StartIfDue();
    /// Runs the last callbacks.
    void Retire();

    SceneObject* _object = nullptr;
    Stage _stage = Stage::Made;
    bool _enabled = true;
    bool _running = false;
    bool _inFrameList = false;
};
