#pragma once

#include "platform/math/Vector.h"

#include <glm/gtc/quaternion.hpp>

/// A rotation; a default one is the identity.
using Quaternion = glm::quat;

/// A turn of `degrees` about the unit vector `axis`.
Quaternion AngleAxis(float degrees, Vector3 axis);

/// Turns about z, then x, then y, so Euler(90, 0, 0) maps +y to +z.
Quaternion Euler(Vector3 degrees);
Quaternion Euler(float x, float y, float z);

/// The angles, each from 0 up to 360, that `Euler` turns back into `rotation`.
Vector3 EulerAngles(Quaternion rotation);

/// The rotation that points +z along `forward` and +y as near to `up` as it can.
Quaternion LookRotation(Vector3 forward, Vector3 up = Axis::Up);
