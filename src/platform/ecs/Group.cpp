/*
 * Keeps a group's membership in step with its entities and passes each change on to the observers.
 * The set is updated before they are told, so they see the new membership.
 */
#include "platform/ecs/Group.h"

#include "platform/core/Error.h"
#include "platform/ecs/Context.h"

namespace ecs {

EntityData* GroupData::single() const {
    if (count() > 1) [[unlikely]] {
        std::vector<std::string_view> names;
        for (int slot : _matcher.slots())
            names.push_back(_context.componentName(slot));
        Fail("{} has {} entities in the group of {}, where one was expected", _context.name(), count(),
             fmt::join(names, ", "));
    }
    // Here the count is 0 or 1, so the last member is the only one, or null.
    return last();
}

void GroupData::Review(EntityData& entity) {
    const bool belongs = entity.enabled && _matcher.Matches(entity);
    // Unchanged membership is silent; this also keeps `Add` from meeting a member and `Remove`
    // from meeting a stranger.
    if (belongs == Contains(entity))
        return;
    if (belongs) {
        Add(entity);
        for (GroupObserver* observer : _observers)
            observer->OnJoined(entity);
    } else {
        Remove(entity);
        for (GroupObserver* observer : _observers)
            observer->OnLeft(entity);
    }
}

void GroupData::AnnounceReplacement(EntityData& entity) {
    if (Contains(entity))
        for (GroupObserver* observer : _observers)
            observer->OnReplaced(entity);
}

} // namespace ecs
