#pragma once

#include "platform/core/Handle.h"
#include "platform/ecs/Group.h"

#include <memory>

namespace ecs {

/// Notes the entities that change in some groups: each once, in the order first noted, destroyed or not. It collects
/// from the start, and may outlive the groups.
class Collector {
public:
    Collector();
    Collector(const Collector&) = delete;
    Collector& operator=(const Collector&) = delete;
    ~Collector();

    void Watch(GroupData& group, GroupEvent event);

    void Activate() { _active = true; }
    /// Stops collecting, and forgets what was collected.
    void Deactivate();

    bool empty() const { return _collected.empty(); }

    /// Moves what was collected to the end of `entities`.
    template <class E>
    void Drain(std::vector<E>& entities) {
        for (Entity& entity : _collected) {
            _noted[entity.data().row] = false;
            entities.emplace_back(std::move(entity));
        }
        _collected.clear();
    }

    /// Whether the entity is now as one of the watched changes leaves it: in a group watched for additions, or out of
    /// one watched for removals.
    bool StillHolds(const Entity& entity) const;

private:
    class Source;

    void Collect(EntityData& entity);

    std::vector<Entity> _collected;
    /// By entity row.
    std::vector<uint8_t> _noted;
    std::vector<std::unique_ptr<Source>> _sources;
    bool _active = true;
};

} // namespace ecs
