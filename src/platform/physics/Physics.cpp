/*
 * Holds the global gravity and layer settings and runs the physics of a frame. Bodies move first
 * and triggers look afterwards, so they see the places the bodies have reached.
 */
#include "platform/physics/Physics.h"

#include "platform/core/Time.h"
#include "platform/physics/Simulation.h"
#include "platform/physics/Triggers.h"
#include "platform/scene/Running.h"

#include <array>
#include <bitset>

namespace {

struct PhysicsState {
    static constexpr size_t Layers = 32;
    static constexpr float EarthGravity = -9.81f;

    Vector3 gravity{0, EarthGravity, 0};
    Vector2 gravity2D{0, EarthGravity};
    // A set bit keeps two layers apart, so the empty sets let all of them meet.
    std::array<std::bitset<Layers>, Layers> layersApart;
    std::unique_ptr<Simulation> simulation;
    Triggers triggers;
};

} // namespace

Vector3 Physics::gravity() {
    return Global<PhysicsState>().gravity;
}

void Physics::gravity(Vector3 value) {
    Global<PhysicsState>().gravity = value;
}

Vector2 Physics::gravity2D() {
    return Global<PhysicsState>().gravity2D;
}

void Physics::gravity2D(Vector2 value) {
    Global<PhysicsState>().gravity2D = value;
}

bool Physics::LayersMeet(int a, int b) {
    return !Global<PhysicsState>().layersApart.at(a).test(b);
}

void Physics::LayersMeet(int a, int b, bool value) {
    auto& apart = Global<PhysicsState>().layersApart;
    // Both directions are written, so the order of the layers never matters. A layer outside 0 to
    // 31 throws before anything changes.
    apart.at(a).set(b, !value);
    apart.at(b).set(a, !value);
}

void Physics::Update() {
    PhysicsState& state = Global<PhysicsState>();
    // Also true when no body is running. Velocities are kept in the bodies themselves, so dropping
    // the simulation loses none that a later one needs.
    if (std::ranges::all_of(Running<RigidBody>::All(), [](const RigidBody* body) { return body->isKinematic(); })) {
        state.simulation.reset();
    } else {
        if (!state.simulation)
            state.simulation = std::make_unique<Simulation>();
        state.simulation->Advance(Time::Instance().deltaTime);
    }
    state.triggers.Update();
}
