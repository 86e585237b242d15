// A programming error throws, with a message. The host catches at each frame and callback boundary, logs, counts and
// goes on. Bad outside input is never a programming error: it gets a log line and a safe default.
#pragma once

#include <fmt/format.h>

#include <stdexcept>
#include <utility>

/// A mistake in the code or in the authored content.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace detail {
[[noreturn]] void ThrowError(fmt::string_view format, fmt::format_args arguments);
} // namespace detail

/// Throws an `Error` with the formatted message.
template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... arguments) {
    detail::ThrowError(format, fmt::make_format_args(arguments...));
}

/// Throws an `Error` with the formatted message unless `condition` holds.
template <class... Args>
void Require(bool condition, fmt::format_string<Args...> format, Args&&... arguments) {
    if (!condition) [[unlikely]]
        detail::ThrowError(format, fmt::make_format_args(arguments...));
}
