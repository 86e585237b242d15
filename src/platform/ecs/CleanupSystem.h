#pragma once

#include "platform/ecs/Context.h"
#include "platform/ecs/System.h"

namespace ecs {

/// What becomes of the holders of a one-frame component.
enum class CleanupKind { Destroy, Remove };

/// Ends a one-frame component in each cleanup pass.
class CleanupSystem final : public System, public ICleanupSystem {
public:
    CleanupSystem(ContextBase& context, CleanupKind kind, int slot)
        : _holders(context.FindGroup(slot)), _kind(kind), _slot(slot) {}

    void Cleanup() override {
        for (const Entity& entity : _holders) {
            if (_kind == CleanupKind::Destroy)
                entity.Destroy();
            else
                entity.Remove(_slot);
        }
    }

private:
    Group<Entity> _holders;
    CleanupKind _kind;
    int _slot;
};

} // namespace ecs
