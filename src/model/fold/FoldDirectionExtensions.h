#pragma once

#include "model/fold/FoldDirection.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector.h"

#include <array>

/// The geometry of a fold.
struct FoldDirectionExtensions {
    /// The order in which a cell's neighbours are searched.
    static constexpr std::array Directions{FoldDirection::Right, FoldDirection::Up, FoldDirection::Down,
                                           FoldDirection::Left};

    /// The step to the neighbouring cell.
    static Vector2Int GetVector2Int(FoldDirection direction);
    static Vector3 GetVector3(FoldDirection direction);

    /// A turn of `angle` degrees about the hinge of a fold.
    static Quaternion GetRotation(FoldDirection direction, float angle);

    static FoldDirection GetOpposite(FoldDirection direction);
};
