// The tower stands on the world's origin and grows along its y. Blocks are placed in the tower's own space, where one
// unit is a slice: x and y lie along the world's x and z, and the block of height k is at z = -k.
#pragma once

#include "platform/math/Bounds.h"

#include <span>

/// The stacking game as plain functions.
namespace Plyfold::StackingRules {

/// The side of a whole slice, in the world.
constexpr float SliceWidth = 2;
/// How long a new block stands before it slides.
constexpr float SlideDelay = 0.45f;
constexpr int32_t MostStars = 3;

/// The number of blocks in that level. An ordinal past the last of `heights` gets the last.
int32_t TargetHeight(std::span<const int> heights, int32_t ordinal);

/// The way, in the world, in which the block of that height sets off.
Vector3 SlideDirection(int32_t height);

enum class Landing { Perfect, Early, Late, Miss };

/// How the block of that height, stopped at `block`, lands on `top`. Nothing but these two boxes has a say.
Landing Judge(const Bounds& block, const Bounds& top, int32_t height, float graceDistance);

/// What is left of `top` to build on.
Bounds Overlap(const Bounds& block, const Bounds& top);

/// For a tower that ended at that share of its target height.
int32_t StarsAfterMiss(float score);

} // namespace Plyfold::StackingRules
