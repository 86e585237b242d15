// The physics library, and our types in its terms. Only this folder's source files include it.
#pragma once

#include "platform/physics/Collider.h"

#include <btBulletDynamicsCommon.h>

/// The skin around every solid. The library's own is too thick for slices a few hundredths of a unit across.
inline constexpr float SolidMargin = 0.005f;

inline btVector3 ToBullet(Vector3 v) {
    return {v.x, v.y, v.z};
}

inline Vector3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

inline Quaternion FromBullet(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}

/// Where the collider's `solid()` stands.
inline btTransform PoseOf(const Collider& collider) {
    const Quaternion q = collider.transform().rotation();
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(collider.center()));
}
