// Colliders, triggers and falling bodies. Nothing is simulated while no dynamic `RigidBody` is running.
#pragma once

#include "platform/math/Vector.h"

class Physics {
public:
    /// In units a second squared.
    static Vector3 gravity();
    static void gravity(Vector3 value);
    /// Kept for whoever moves things in a plane; rigid bodies follow `gravity`.
    static Vector2 gravity2D();
    static void gravity2D(Vector2 value);

    /// Whether colliders on these two layers push and trigger one another. At first all do.
    static bool LayersMeet(int a, int b);
    static void LayersMeet(int a, int b, bool value);

    /// Moves the dynamic bodies by the frame's time, in fixed steps, then reports what entered and left the triggers.
    /// The host calls this once a frame.
    static void Update();
};
