#pragma once

#include "platform/ecs/Entity.h"

#include <iterator>
#include <vector>

namespace ecs {

/// Live entities in the order they joined. One that leaves leaves a gap, and gaps are closed only while nobody walks
/// the set; that is what makes it safe to change during a walk.
class EntitySet {
public:
    EntitySet() = default;
    EntitySet(const EntitySet&) = delete;
    EntitySet& operator=(const EntitySet&) = delete;

    int count() const { return _count; }
    bool Contains(const EntityData& entity) const { return entity.row < _places.size() && _places[entity.row] != 0; }
    /// The member that joined last, or null.
    EntityData* last() const;

    /// The entity must not be a member.
    void Add(EntityData& entity);
    /// The entity must be a member.
    void Remove(const EntityData& entity);

private:
    template <class>
    friend class EntityIterator;

    void CloseGaps();

    std::vector<EntityData*> _members;
    /// By entity row: its place in `_members` plus one, or 0.
    std::vector<uint32_t> _places;
    int _count = 0;
    mutable int _walkers = 0;
};

/// Walks those who were members when it began and still are when their turn comes.
template <class E>
class EntityIterator {
public:
    using value_type = E;
    using difference_type = std::ptrdiff_t;

    explicit EntityIterator(const EntitySet& set) : _set(&set), _end(set._members.size()) {
        ++_set->_walkers;
        SkipGaps();
    }
    EntityIterator(const EntityIterator& other) : _set(other._set), _place(other._place), _end(other._end) {
        ++_set->_walkers;
    }
    EntityIterator& operator=(EntityIterator other) {
        std::swap(_set, other._set);
        _place = other._place;
        _end = other._end;
        return *this;
    }
    ~EntityIterator() { --_set->_walkers; }

    E operator*() const { return E(_set->_members[_place]); }
    bool operator==(std::default_sentinel_t) const { return _place == _end; }
    void operator++(int) { ++*this; }

    EntityIterator& operator++() {
        ++_place;
        SkipGaps();
        return *this;
    }

private:
    void SkipGaps() {
        while (_place != _end && !_set->_members[_place])
            ++_place;
    }

    const EntitySet* _set;
    size_t _place = 0;
    size_t _end;
};

/// A live view of a set that its context keeps current; good as long as the context. A `for` over it may change or
/// destroy anything: it skips those who have left meanwhile, and does not reach those who have joined.
template <class E>
class EntityRange {
public:
    explicit EntityRange(const EntitySet& set) : _set(&set) {}

    int count() const { return _set->count(); }
    bool empty() const { return count() == 0; }
    bool ContainsEntity(const E& entity) const { return entity && _set->Contains(entity.data()); }

    EntityIterator<E> begin() const { return EntityIterator<E>(*_set); }
    std::default_sentinel_t end() const { return {}; }

    /// A copy of the present members.
    std::vector<E> GetEntities() const {
        std::vector<E> entities;
        entities.reserve(count());
        for (E entity : *this)
            entities.push_back(std::move(entity));
        return entities;
    }

protected:
    const EntitySet* _set;
};

} // namespace ecs
