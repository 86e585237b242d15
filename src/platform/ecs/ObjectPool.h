#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace ecs {

/// A stack of spare objects, usually handles, that makes a new one when it has none.
template <class T>
class ObjectPool {
public:
    ObjectPool() = default;
    /// `reset`, when given, is called on each object as it comes back.
    explicit ObjectPool(std::function<T()> factory, std::function<void(T&)> reset = {})
        : _factory(std::move(factory)), _reset(std::move(reset)) {}

    /// The object pushed last, or a new one.
    T Get() {
        if (_objects.empty())
            return _factory();
        T object = std::move(_objects.back());
        _objects.pop_back();
        return object;
    }

    void Push(T object) {
        if (_reset)
            _reset(object);
        _objects.push_back(std::move(object));
    }

    /// Takes out all that wait.
    std::vector<T> Drain() { return std::exchange(_objects, {}); }

    int count() const { return static_cast<int>(_objects.size()); }

private:
    std::function<T()> _factory;
    std::function<void(T&)> _reset;
    std::vector<T> _objects;
};

} // namespace ecs
