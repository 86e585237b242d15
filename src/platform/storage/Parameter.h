#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// A named value of an event or of a journal entry. An absent text is the empty alternative.
struct Parameter {
    using Value = std::variant<std::monostate, bool, int64_t, double, std::string>;

    Parameter(std::string_view name, Value value) : name(name), value(std::move(value)) {}
    Parameter(std::string_view name, std::convertible_to<std::string_view> auto const& text)
        : Parameter(name, Value(std::string(text))) {}
    Parameter(std::string_view name, const std::optional<std::string>& text)
        : Parameter(name, text ? Value(*text) : Value()) {}

    std::string name;
    Value value;
};

/// Parameters keep their order, and a name may come twice.
using Parameters = std::vector<Parameter>;
