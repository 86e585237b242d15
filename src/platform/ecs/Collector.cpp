/*
 * Listens to groups through one observer per watch and gathers the entities they report. Reports
 * end in `Collect`, which drops them while the collector is inactive or when the entity's row is
 * already flagged; `Drain` and `Deactivate` lower the flags again.
 */
#include "platform/ecs/Collector.h"

#include <algorithm>

namespace ecs {

/// One watched group.
class Collector::Source final : public GroupObserver {
public:
    Source(Collector& collector, GroupData& group, GroupEvent event)
        : _collector(collector), _group(group), _event(event) {
        group.AddObserver(*this);
    }

    ~Source() {
        if (_group)
            _group->RemoveObserver(*this);
    }

    // Under `Added` a member gives `Added != Removed`, which is true, and a non-member `Added !=
    // Added`, which is false; `Removed` gives the reverse.
    bool Holds(const EntityData& entity) const {
        return _event != (_group->Contains(entity) ? GroupEvent::Removed : GroupEvent::Added);
    }

private:
    void OnJoined(EntityData& entity) override {
        if (_event != GroupEvent::Removed)
            _collector.Collect(entity);
    }

    void OnLeft(EntityData& entity) override {
        if (_event != GroupEvent::Added)
            _collector.Collect(entity);
    }

    void OnReplaced(EntityData& entity) override { _collector.Collect(entity); }

    Collector& _collector;
    Handle<GroupData> _group;
    GroupEvent _event;
};

Collector::Collector() = default;
Collector::~Collector() = default;

void Collector::Watch(GroupData& group, GroupEvent event) {
    _sources.push_back(std::make_unique<Source>(*this, group, event));
}

void Collector::Deactivate() {
    _active = false;
    _collected.clear();
    _noted.clear();
}

bool Collector::StillHolds(const Entity& entity) const {
    return std::ranges::any_of(_sources, [&](const auto& source) { return source->Holds(entity.data()); });
}

void Collector::Collect(EntityData& entity) {
    if (!_active)
        return;
    if (entity.row >= _noted.size())
        _noted.resize(entity.row + 1);
    // The handle stored here keeps the entity's data from being reused, so a raised flag cannot
    // come to mean another entity on that row.
    if (!std::exchange(_noted[entity.row], true))
        _collected.emplace_back(&entity);
}

} // namespace ecs
