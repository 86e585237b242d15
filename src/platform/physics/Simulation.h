#pragma once

#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"

/// The physics library's picture of the running colliders. The scene stays the truth: each frame the picture is
/// brought up to date, stepped, and copied back to the dynamic bodies.
class Simulation {
public:
    Simulation();
    ~Simulation();

    void Advance(float seconds);

private:
    struct World;
    class Proxy;

    void Mirror(Collider& collider);

    std::unique_ptr<World> _world;
    std::vector<std::unique_ptr<Proxy>> _proxies;
};
