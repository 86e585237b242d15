#pragma once

/// The way a stack is folded. The size of the number names the axis, and its sign the way along it.
enum class FoldDirection { Right = 1, Left = -1, Up = 2, Down = -2 };
