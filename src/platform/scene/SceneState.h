// The inside of the scene folder; nothing else includes this.
#pragma once

#include "platform/core/Global.h"
#include "platform/scene/SceneObject.h"

/// Every live object, and what is pending for them.
struct SceneState {
    /// These own the objects: a root is deleted together with everything below it.
    std::vector<Transform*> roots;
    /// The running scripts in the order they were enabled, and those that have stopped since the last frame.
    std::vector<Script*> frameList;
    std::vector<Handle<SceneObject>> doomedObjects;
    std::vector<Handle<Script>> doomedScripts;
    /// What new roots join.
    Lifetime activeScene;
    int objectCount = 0;
    /// The storage of `ScriptBatch`.
    std::vector<Script*> batches;

    SceneState();

    static SceneState& Instance() { return Global<SceneState>(); }
};

/// A list of scripts to call back, safe against whatever the callbacks do to the hierarchy. Batches nest in one
/// buffer, so switching an object allocates nothing.
class ScriptBatch {
public:
    ScriptBatch() = default;
    ScriptBatch(const ScriptBatch&) = delete;
    ~ScriptBatch() { _buffer.resize(_begin); }

    /// Append to this.
    std::vector<Script*>& scripts() { return _buffer; }

    template <class Action>
    void ForEach(Action action) {
        for (size_t i = _begin; i < _buffer.size(); ++i)
            std::invoke(action, *_buffer[i]);
    }

private:
    std::vector<Script*>& _buffer = SceneState::Instance().batches;
    size_t _begin = _buffer.size();
};
