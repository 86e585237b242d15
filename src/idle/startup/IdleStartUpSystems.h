#pragma once

#include "idle/structures/IdleStructureId.h"
#include "model/System.h"

/// Loads "Idle Config".
class IdleInitializeConfigSystem final : public System {
public:
    using System::System;
    void Initialize() override;
};

/// Makes an entity for each configured island, area and structure. They last as long as the game.
class IdleInitializeIslandsSystem final : public System {
public:
    using System::System;
    void Initialize() override;

private:
    template <class Structure>
    void CreateStructures(IdleStructureId first, const std::vector<Structure>& structures);
    void CreateStructure(IdleStructureId id, int32_t maxLevel);
};

/// Starts with nobody blocking the idle button.
class IdleInitializeButtonBlockersSystem final : public System {
public:
    using System::System;
    void Initialize() override { _game.SetIdleOpenButtonBlockers({}); }
};
