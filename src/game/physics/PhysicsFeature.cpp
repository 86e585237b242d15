/*
 * Copies the configured gravity, both 3D and 2D, into the physics engine when the physics config
 * changes.
 */
#include "game/physics/PhysicsFeature.h"

#include "model/System.h"
#include "model/config/IPhysicsConfig.h"
#include "platform/physics/Physics.h"

namespace {

class ApplyPhysicsConfigSystem final : public ConfigReactiveSystem {
public:
    explicit ApplyPhysicsConfigSystem(Contexts& contexts) : ReactiveSystem(contexts, ConfigMatcher::PhysicsConfig) {}

private:
    // The entities serve only as the trigger; the values come from the current config.
    void Execute(const ConfigEntities&) override {
        Physics::gravity(_config.physics().Gravity3D());
        Physics::gravity2D(_config.physics().Gravity2D());
    }
};

} // namespace

PhysicsFeature::PhysicsFeature(Contexts& contexts) {
    Add<ApplyPhysicsConfigSystem>(contexts);
}
