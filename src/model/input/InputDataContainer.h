#pragma once

#include "platform/math/Vector.h"

#include <vector>

/// The kinds of gesture.
enum class InputType { Move, Click, DragAndDrop };

/// One recorded gesture.
struct SingleInputData {
    ::InputType InputType = ::InputType::Move;
    /// In seconds.
    float Interval = 0;
    std::vector<Vector2> Positions;
};

/// A recording of gestures, in order.
struct InputDataContainer {
    std::vector<SingleInputData> InputData;
};
