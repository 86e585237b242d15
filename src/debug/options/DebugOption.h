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

    /// A row of each kind, so that a row holds only the members that its kind uses.
    static constexpr DebugOption Action(std::string_view category, std::string_view name, void (DebugOptions::*run)()) {
        return {category, name, Kind::Action, run};
    }
    static constexpr DebugOption Number(std::string_view category, std::string_view name,
                                        int32_t (DebugOptions::*get)() const, void (DebugOptions::*set)(int32_t)) {
        return {category, name, Kind::Number, nullptr, get, set};
    }
};
