#pragma once

#include "platform/math/Color.h"
#include "platform/math/Vector.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace models {

/// One line of a recipe with its values worked out, and the lines indented under it. Asking for a value of the wrong
/// kind fails with file and line, and so does, in the end, a value that nobody asked for.
struct Step {
    struct Value {
        std::string text;
        /// Empty for a word or a colour.
        std::vector<float> numbers;
        mutable bool asked = false;
    };

    /// "file:line".
    std::string origin;
    std::string verb;
    /// The one value without a name, as in `repeat 3`, is under the empty name.
    std::map<std::string, Value> values;
    std::vector<Step> children;
    /// A placement of the step's own making: that of one copy of a `repeat`, a `scatter` or a `mirror`.
    Matrix4 copyPlacement{1};

    bool Has(const std::string& name) const { return values.contains(name); }

    // Without a fallback the value must be given.
    std::string Word(const std::string& name, std::optional<std::string> fallback = {}) const;
    const std::vector<float>& Numbers(const std::string& name) const;
    float Number(const std::string& name, std::optional<float> fallback = {}) const;
    /// A whole number of at least `least`.
    int Count(const std::string& name, int least, std::optional<int> fallback = {}) const;
    Color Colour(const std::string& name, std::optional<Color> fallback = {}) const;
    /// Two or three numbers; what is left out is the fallback's.
    Vector3 Vector(const std::string& name, Vector3 fallback = {}) const;
    /// As `Vector`, but one number stands for all three, and none is zero.
    Vector3 Size(const std::string& name, Vector3 fallback = Vector3(1)) const;
    /// At least `least` points, each of two or three numbers, parted by semicolons.
    std::vector<Vector3> Points(const std::string& name, size_t least) const;

    /// What `scale`, `turn` and `at` do, in that order.
    Matrix4 Placement() const;

    /// Fails at the first value, here or further down, that was never asked for.
    void RequireAllAsked() const;

    [[noreturn]] void Fail(std::string_view message) const;
    void Require(bool condition, std::string_view message) const;
};

} // namespace models
