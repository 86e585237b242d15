#pragma once

#include "platform/core/Error.h"
#include "platform/ecs/Group.h"

#include <unordered_map>

namespace ecs {

/// Finds the members of a group by a key. It lives as long as the group's context, which owns it.
class EntityIndex : public GroupObserver {
public:
    explicit EntityIndex(GroupData& group) : _group(group) {}
    virtual ~EntityIndex() = default;

    /// Takes in the group's present members, and follows it from now on.
    void Start() {
        for (const Entity& entity : EntityRange<Entity>(_group))
            OnJoined(entity.data());
        _group.AddObserver(*this);
    }

private:
    GroupData& _group;
};

/// An index of the entities `E` by a `Key`, which is taken when one joins and again at each replace.
template <class E, class Key>
class KeyedIndex final : public EntityIndex {
public:
    using KeyOf = Key (*)(const E&);

    KeyedIndex(GroupData& group, KeyOf keyOf) : EntityIndex(group), _keyOf(keyOf) {}

    /// The holders of the key, in the order they got it. The view stays current.
    EntityRange<E> GetEntities(const Key& key) {
        Holders& holders = _holders[key];
        holders.viewed = true;
        return EntityRange<E>(holders.set);
    }

    /// The holder of a primary key, or none; throws when there are several.
    E GetEntity(const Key& key) const {
        const auto found = _holders.find(key);
        if (found == _holders.end())
            return {};
        const EntitySet& set = found->second.set;
        Require(set.count() <= 1, "{} entities share one primary key", set.count());
        return E(set.last());
    }

private:
    struct Holders {
        EntitySet set;
        /// A set that has been handed out is kept even when empty.
        bool viewed = false;
    };

    void OnJoined(EntityData& entity) override {
        if (entity.row >= _keys.size())
            _keys.resize(entity.row + 1);
        _keys[entity.row] = _keyOf(E(&entity));
        _holders[_keys[entity.row]].set.Add(entity);
    }

    void OnLeft(EntityData& entity) override {
        const auto found = _holders.find(_keys[entity.row]);
        Holders& holders = found->second;
        holders.set.Remove(entity);
        if (holders.set.count() == 0 && !holders.viewed)
            _holders.erase(found);
    }

    void OnReplaced(EntityData& entity) override {
        if (_keyOf(E(&entity)) != _keys[entity.row]) {
            OnLeft(entity);
            OnJoined(entity);
        }
    }

    KeyOf _keyOf;
    std::unordered_map<Key, Holders> _holders;
    /// By entity row: the key it is filed under, which its record may no longer show.
    std::vector<Key> _keys;
};

} // namespace ecs
