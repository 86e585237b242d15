/*
 * Keeps members in joining order beside a row-indexed table of their places, so removal needs no
 * search. A removal leaves a null, and compaction renumbers those who remain.
 */
#include "platform/ecs/EntitySet.h"

#include <algorithm>

namespace ecs {

EntityData* EntitySet::last() const {
    const auto found = std::find_if(_members.rbegin(), _members.rend(), [](EntityData* member) { return member; });
    return found == _members.rend() ? nullptr : *found;
}

void EntitySet::Add(EntityData& entity) {
    if (entity.row >= _places.size())
        _places.resize(entity.row + 1);
    _members.push_back(&entity);
    // Read after the push, the size is the index plus one, which leaves 0 to mean absent.
    _places[entity.row] = static_cast<uint32_t>(_members.size());
    ++_count;
}

void EntitySet::Remove(const EntityData& entity) {
    _members[std::exchange(_places[entity.row], 0) - 1] = nullptr;
    --_count;
    // Waiting until most places are gaps keeps a removal at constant cost on average.
    if (_walkers == 0 && _members.size() > 2 * static_cast<size_t>(_count))
        CloseGaps();
}

void EntitySet::CloseGaps() {
    uint32_t kept = 0;
    // Writing never overtakes reading: with A and B gone from A, B, C, the place of C goes from 3
    // to 1.
    for (EntityData* member : _members) {
        if (member) {
            _members[kept] = member;
            _places[member->row] = ++kept;
        }
    }
    _members.resize(kept);
}

} // namespace ecs
