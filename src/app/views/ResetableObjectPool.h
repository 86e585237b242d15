#pragma once

#include "platform/ecs/ObjectPool.h"

/// A pool of handles that switches each object on as it leaves, and off when it has come back.
template <class T>
class ResetableObjectPool : private ecs::ObjectPool<T> {
public:
    /// `reset` may be empty.
    ResetableObjectPool(std::function<T()> factory, std::function<void(T&, bool)> reset)
        : ecs::ObjectPool<T>(std::move(factory)), _resetMethod(std::move(reset)) {}

    T Get() {
        T object = ecs::ObjectPool<T>::Get();
        Reset(object, true);
        return object;
    }

    void Push(T object) {
        ecs::ObjectPool<T>::Push(object);
        Reset(object, false);
    }

    using ecs::ObjectPool<T>::count;
    using ecs::ObjectPool<T>::Drain;

private:
    void Reset(T& object, bool inUse) {
        if (_resetMethod)
            _resetMethod(object, inUse);
    }

    std::function<void(T&, bool)> _resetMethod;
};
