/*
 * Builds rotations from angles or directions and reads the angles back from the rotation matrix.
 */
#include "platform/math/Quaternion.h"

Quaternion AngleAxis(float degrees, Vector3 axis) {
    return glm::angleAxis(glm::radians(degrees), axis);
}

Quaternion Euler(Vector3 degrees) {
    return AngleAxis(degrees.y, Axis::Up) * AngleAxis(degrees.x, Axis::Right) * AngleAxis(degrees.z, Axis::Forward);
}

Quaternion Euler(float x, float y, float z) {
    return Euler({x, y, z});
}

Vector3 EulerAngles(Quaternion rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // Column 2 is where +z goes; its horizontal length is the cosine of x, never negative, so x
    // stays within 90 degrees of level.
    const float cosineOfX = std::hypot(m[2][0], m[2][2]);
    Vector3 radians{std::atan2(-m[2][1], cosineOfX), 0, 0};
    if (cosineOfX > 1e-4f) {
        radians.y = std::atan2(m[2][0], m[2][2]);
        radians.z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Straight up or down, y and z turn about the same line: y takes all of it.
        radians.y = std::atan2(-m[0][2], m[0][0]);
    }
    // Brings -90 to 270.
    return glm::mod(glm::degrees(radians) + 360.0f, 360.0f);
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 z = Normalized(forward);
    if (z == Vector3(0))
        return {};
    Vector3 x = Normalized(glm::cross(up, z));
    // Zero when `up` is zero or runs along `forward`; another axis then gives the sideways
    // direction, `Back` when looking straight up.
    if (x == Vector3(0))
        x = Normalized(glm::cross(std::abs(z.y) < 0.9f ? Axis::Up : Axis::Back, z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}
