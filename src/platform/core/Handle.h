#pragma once

#include "platform/core/Lifetime.h"

#include <concepts>
#include <cstddef>

namespace detail {
[[noreturn]] void ThrowDeadHandle();
} // namespace detail

/// A weak, generation-checked pointer to a `Tracked` object or to one of its interfaces. A dead one tests false, and
/// using it throws. `T` may be only declared.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* pointer, Lifetime lifetime) : _pointer(pointer), _lifetime(lifetime) {}

    template <std::derived_from<Tracked> U>
    requires std::convertible_to<U*, T*> Handle(U* object) : _pointer(object), _lifetime(object) {}

    template <std::derived_from<Tracked> U>
    requires std::convertible_to<U*, T*> Handle(U& object) : Handle(&object) {}

    template <class U>
    requires std::convertible_to<U*, T*> Handle(const Handle<U>& other)
        : _pointer(other.get()), _lifetime(other.lifetime()) {}

    /// The object, or null when it is gone. Do not keep the pointer beyond the present callback.
    T* get() const { return _lifetime.alive() ? _pointer : nullptr; }
    T* operator->() const { return &**this; }

    T& operator*() const {
        if (!_lifetime.alive()) [[unlikely]]
            detail::ThrowDeadHandle();
        return *_pointer;
    }

    /// The same object as a `U`; empty when it is not one.
    template <class U>
    Handle<U> As() const {
        U* cast = dynamic_cast<U*>(get());
        return cast ? Handle<U>(cast, _lifetime) : Handle<U>();
    }

    explicit operator bool() const { return _lifetime.alive(); }
    Lifetime lifetime() const { return _lifetime; }
    operator Lifetime() const { return _lifetime; }

    /// Handles are equal when they were made for the same object, alive or not.
    bool operator==(const Handle& other) const { return _lifetime == other._lifetime; }

private:
    T* _pointer = nullptr;
    Lifetime _lifetime;
};

template <std::derived_from<Tracked> T>
Handle(T*) -> Handle<T>;
