#pragma once

#include <cstdint>
#include <string_view>

class DebugOptions;

/// One row of the option table: an action, or a number with a getter and a setter.
struct DebugOption {
    enum class Kind { Action, Number };

    /// The numbers that a number field takes, both ends included.
    static constexpr int32_t Smallest = 1, Largest = 2147483646;

    std::string_view category, name;
    Kind kind = Kind::Action;
    void (DebugOptions::*run)() = nullptr;
    int32_t (DebugOptions::*get)() const = nullptr;
    void (DebugOptions::*set)(int32_t) = nullptr;
};
