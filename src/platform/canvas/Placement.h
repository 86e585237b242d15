// The small words in which templates place things.
#pragma once

#include "platform/resources/Fields.h"

/// Space inside the four edges of a rectangle. Written "all", "horizontal vertical" or "left top right bottom".
struct Padding {
    float left = 0, top = 0, right = 0, bottom = 0;

    Vector2 low() const { return {left, bottom}; }
    Vector2 high() const { return {right, top}; }
    Vector2 total() const { return low() + high(); }
};

/// A place in a rectangle, as fractions from its bottom left. Written "center", "top", "left", "bottom-right" and so
/// on.
struct Alignment {
    Vector2 fraction{0.5f};

    static std::optional<Alignment> Parse(std::string_view name);
};

/// Written "x y" or, in the world, "x y z".
struct Offset {
    Vector3 value;
};

DECLARE_VALUE_READER(Padding);
DECLARE_VALUE_READER(Offset);
DECLARE_VALUE_READER(Alignment);

/// Indices into a `Vector2`, for rules that are the same along both axes.
inline constexpr int AxisX = 0, AxisY = 1;
