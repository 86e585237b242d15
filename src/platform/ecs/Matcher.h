// Which entities are meant, and which of their changes:
//
//     GameMatcher::Currency                                                  its holders; as a trigger, `Added()`
//     GameMatcher::AllOf(GameMatcher::Modal, GameMatcher::View).NoneOf(GameMatcher::Destroyed)
//     GameMatcher::TopModal.Removed()
#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

namespace ecs {

struct EntityData;

/// A rule over slots, whatever the context.
class SlotMatcher {
public:
    enum class Role { All, Any, None };

    void Extend(Role role, std::initializer_list<int> slots);
    bool Matches(const EntityData& entity) const;
    /// Every slot that the rule looks at, once.
    std::vector<int> slots() const;

    bool operator==(const SlotMatcher&) const = default;

private:
    /// Each is sorted, so that equal rules compare equal.
    std::vector<int> _all, _any, _none;
};

/// Entities joining a group, leaving it, or both. A replace counts as leaving and joining.
enum class GroupEvent { Added, Removed, AddedOrRemoved };

template <class E>
class Matcher;
template <class E>
struct Trigger;

/// The matcher of one component of the entities `E`.
template <class E>
struct ComponentMatcher {
    int slot;

    constexpr ComponentMatcher(int slot) : slot(slot) {}

    Trigger<E> Added() const { return {*this, GroupEvent::Added}; }
    Trigger<E> Removed() const { return {*this, GroupEvent::Removed}; }
    Trigger<E> AddedOrRemoved() const { return {*this, GroupEvent::AddedOrRemoved}; }
};

/// A rule over the components of the entities `E`.
template <class E>
class Matcher : public SlotMatcher {
public:
    Matcher(ComponentMatcher<E> component) { Extend(Role::All, {component.slot}); }

    template <class... Components>
    Matcher AnyOf(Components... components) const {
        return With(Role::Any, components...);
    }

    template <class... Components>
    Matcher NoneOf(Components... components) const {
        return With(Role::None, components...);
    }

    Trigger<E> Added() const { return {*this, GroupEvent::Added}; }
    Trigger<E> Removed() const { return {*this, GroupEvent::Removed}; }
    Trigger<E> AddedOrRemoved() const { return {*this, GroupEvent::AddedOrRemoved}; }

private:
    template <class>
    friend struct Matchers;

    Matcher() = default;

    template <class... Components>
    Matcher With(Role role, Components... components) const {
        static_assert(sizeof...(components) > 0);
        Matcher extended = *this;
        extended.Extend(role, {ComponentMatcher<E>(components).slot...});
        return extended;
    }
};

/// The base of a context's list of matchers. Components are given by their matchers or by their slots.
template <class E>
struct Matchers {
    template <class... Components>
    static Matcher<E> AllOf(Components... components) {
        return Matcher<E>().With(SlotMatcher::Role::All, components...);
    }

    template <class... Components>
    static Matcher<E> AnyOf(Components... components) {
        return Matcher<E>().AnyOf(components...);
    }
};

/// The changes that a collector collects.
template <class E>
struct Trigger {
    Matcher<E> matcher;
    GroupEvent event = GroupEvent::Added;

    Trigger(ComponentMatcher<E> component) : matcher(component) {}
    Trigger(Matcher<E> matcher, GroupEvent event = GroupEvent::Added) : matcher(std::move(matcher)), event(event) {}
};

} // namespace ecs
