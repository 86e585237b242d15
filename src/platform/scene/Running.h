#pragma once

#include "platform/core/Global.h"

#include <span>
#include <vector>

/// The scripts of one kind that are running, in the order they were enabled: how drawing, picking and physics find
/// theirs without walking the scene. A script joins in `OnEnabled` and leaves in `OnDisabled`.
template <class T>
class Running {
public:
    static void Join(T& script) { Global<Running>()._scripts.push_back(&script); }
    static void Leave(T& script) { std::erase(Global<Running>()._scripts, &script); }

    /// Good until one joins or leaves.
    static std::span<T* const> All() { return Global<Running>()._scripts; }

private:
    std::vector<T*> _scripts;
};
