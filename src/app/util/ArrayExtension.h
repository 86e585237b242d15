/*
 * Edits a copy of a vector and returns it, so a list passed as an lvalue stays as it was.
 */
#pragma once

#include "platform/core/Error.h"

#include <algorithm>
#include <vector>

/// Each answers a changed copy.
namespace ArrayExtension {

// The element takes no part in deducing T, so it converts to the vector's element type.
template <class T>
[[nodiscard]] std::vector<T> Add(std::vector<T> source, std::type_identity_t<T> element) {
    source.push_back(std::move(element));
    return source;
}

template <class T>
[[nodiscard]] std::vector<T> RemoveAt(std::vector<T> source, std::ptrdiff_t index) {
    // An index equal to the size is refused too, because erase needs an existing element.
    Require(index >= 0 && index < std::ssize(source), "There is no element {} among {}.", index, source.size());
    source.erase(source.begin() + index);
    return source;
}

/// Leaves out the first `element`, if there is one.
template <class T>
[[nodiscard]] std::vector<T> Remove(const std::vector<T>& source, const std::type_identity_t<T>& element) {
    const auto found = std::ranges::find(source, element);
    return found == source.end() ? source : RemoveAt(source, found - source.begin());
}

} // namespace ArrayExtension
