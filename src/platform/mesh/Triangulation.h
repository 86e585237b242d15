#pragma once

#include "platform/math/Vector.h"

#include <cstdint>
#include <span>
#include <vector>

/// A closed loop of points. An anticlockwise one bounds an area; a clockwise one is a hole in the area around it.
using Outline = std::vector<Vector2>;

/// Positive when `outline` runs anticlockwise.
float SignedArea(const Outline& outline);

bool Contains(const Outline& outline, Vector2 point);

/// Fills `outlines` with well-shaped anticlockwise triangles, as indices into their points laid end to end and followed
/// by `innerPoints`, which become corners where they lie inside. Every edge of an outline is the edge of one triangle,
/// even where outlines cross or have no area, so a surface that is patched with the result is closed.
std::vector<uint32_t> Triangulate(std::span<const Outline> outlines, std::span<const Vector2> innerPoints = {});
