#pragma once

#include "platform/core/Lifetime.h"
#include "platform/ecs/EntitySet.h"
#include "platform/ecs/Matcher.h"

namespace ecs {

/// Follows a group's changes. It is told in the middle of a change, so it must not touch entities or groups.
class GroupObserver {
public:
    virtual void OnJoined(EntityData& entity) = 0;
    virtual void OnLeft(EntityData& entity) = 0;
    /// A member has had one of the matcher's components replaced.
    virtual void OnReplaced(EntityData& entity) = 0;

protected:
    ~GroupObserver() = default;
};

/// The entities that match a rule. A context has one for each rule, and keeps it current.
class GroupData final : public EntitySet, public Tracked {
public:
    GroupData(const ContextBase& context, SlotMatcher matcher) : _context(context), _matcher(std::move(matcher)) {}

    const SlotMatcher& matcher() const { return _matcher; }
    /// The one member, or null; throws when there are several.
    EntityData* single() const;

    void AddObserver(GroupObserver& observer) { _observers.push_back(&observer); }
    void RemoveObserver(GroupObserver& observer) { std::erase(_observers, &observer); }

    /// Lets the entity join or leave, as its present state demands.
    void Review(EntityData& entity);
    void AnnounceReplacement(EntityData& entity);

private:
    const ContextBase& _context;
    SlotMatcher _matcher;
    std::vector<GroupObserver*> _observers;
};

/// The entities that match a rule, in the order they came to. A replace does not move one.
template <class E>
class Group : public EntityRange<E> {
public:
    explicit Group(const GroupData& group) : EntityRange<E>(group) {}

    /// The one member, or none; throws when there are several.
    E GetSingleEntity() const { return E(static_cast<const GroupData*>(this->_set)->single()); }
};

} // namespace ecs
