/*
 * Builds and tests rules made of three slot lists. Each list stays sorted and free of duplicates,
 * so rules built in a different order compare equal.
 */
#include "platform/ecs/Matcher.h"

#include "platform/ecs/Entity.h"

#include <algorithm>

namespace ecs {
namespace {

void SortDistinct(std::vector<int>& slots) {
    std::ranges::sort(slots);
    slots.erase(std::unique(slots.begin(), slots.end()), slots.end());
}

} // namespace

// Repeated calls add up: slots 5 and 2, then 2 again, give 2, 5.
void SlotMatcher::Extend(Role role, std::initializer_list<int> slots) {
    std::vector<int>& list = role == Role::All ? _all : role == Role::Any ? _any : _none;
    list.insert(list.end(), slots);
    SortDistinct(list);
}

bool SlotMatcher::Matches(const EntityData& entity) const {
    const auto held = [&entity](int slot) { return entity.records[slot] != nullptr; };
    // Empty lists must not constrain. The first two tests pass on an empty list by themselves, but
    // `any_of` is false there and needs the exception.
    return std::ranges::all_of(_all, held) && std::ranges::none_of(_none, held) &&
           (_any.empty() || std::ranges::any_of(_any, held));
}

std::vector<int> SlotMatcher::slots() const {
    std::vector<int> slots = _all;
    slots.insert(slots.end(), _any.begin(), _any.end());
    slots.insert(slots.end(), _none.begin(), _none.end());
    SortDistinct(slots);
    return slots;
}

} // namespace ecs
