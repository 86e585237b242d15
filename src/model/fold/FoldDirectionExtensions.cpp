/*
 * Derives steps, turns and opposites from the enum's number alone, so opposite ways must keep
 * numbers that differ only in sign.
 */
#include "model/fold/FoldDirectionExtensions.h"

#include <cstdlib>

Vector2Int FoldDirectionExtensions::GetVector2Int(FoldDirection direction) {
    const int value = static_cast<int>(direction);
    Vector2Int step(0);
    // Down is -2: index 2 - 1 = 1 is y, and the sign makes the step (0, -1).
    step[std::abs(value) - 1] = value > 0 ? 1 : -1;
    return step;
}

Vector3 FoldDirectionExtensions::GetVector3(FoldDirection direction) {
    return {GetVector2Int(direction), 0};
}

Quaternion FoldDirectionExtensions::GetRotation(FoldDirection direction, float angle) {
    const Vector3 step = GetVector3(direction);
    // Right by 90 gives Euler(0, 90, 0), and Up by 90 gives Euler(-90, 0, 0).
    return Euler(-angle * step.y, angle * step.x, 0);
}

FoldDirection FoldDirectionExtensions::GetOpposite(FoldDirection direction) {
    return static_cast<FoldDirection>(-static_cast<int>(direction));
}
