// All state that lasts as long as the process lives in a `Global`, never in a static variable, so that one call can
// put the process back as it started. Main thread only.
#pragma once

#include <utility>

namespace detail {
template <class T>
inline T* globalInstance = nullptr;

void RegisterGlobal(void (*destroy)());
} // namespace detail

/// The process's one `T`, made on first use. `T` is usually a struct private to one source file.
template <class T>
T& Global() {
    if (!detail::globalInstance<T>) [[unlikely]] {
        detail::globalInstance<T> = new T();
        detail::RegisterGlobal([] { delete std::exchange(detail::globalInstance<T>, nullptr); });
    }
    return *detail::globalInstance<T>;
}

/// Has the next reset call `action` first, while every `Global` is still there.
void BeforeProcessReset(void (*action)());

/// Destroys every `Global`, the newest first. A destructor that asks for one that is gone gets a fresh, empty one.
/// Only the shared test fixture calls this.
void ResetProcessState();
