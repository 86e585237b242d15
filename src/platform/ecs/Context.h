#pragma once

#include "platform/core/Signal.h"
#include "platform/ecs/Group.h"
#include "platform/ecs/RecordPool.h"

#include <map>
#include <memory>
#include <span>
#include <string_view>

namespace ecs {

class EntityIndex;

/// Owns the entities of one kind, with their spare records, groups and indices.
class ContextBase {
public:
    /// The texts and both lists, which are by slot, must outlive the context.
    ContextBase(std::string_view name, std::span<const std::string_view> componentNames,
                std::span<const RecordType> componentTypes);
    ContextBase(const ContextBase&) = delete;
    ContextBase& operator=(const ContextBase&) = delete;
    ~ContextBase();

    std::string_view name() const { return _name; }
    std::string_view componentName(int slot) const { return _componentNames[slot]; }
    /// The slot that holds that type of record; throws when there is none.
    int SlotOf(const std::type_info& record) const;
    int totalComponents() const { return static_cast<int>(_slots.size()); }
    /// How many entities are alive.
    int count() const { return _entities.count(); }

    /// Destroys every entity. Groups, indices and hooks stay, and creation indices go on rising.
    void Reset();

    /// The one group of that rule, made and filled on first use.
    GroupData& FindGroup(const SlotMatcher& matcher);
    /// The group of those that hold one component.
    GroupData& FindGroup(int slot);

protected:
    Entity Create();

    /// The holder of a unique component, or null; throws when there are several.
    EntityData* Holder(int slot) { return FindGroup(slot).single(); }
    /// Throws when there is none.
    EntityData* RequireHolder(int slot);
    /// A new entity for a unique component; throws when there is a holder already.
    Entity CreateHolder(int slot);

    void AddEntityIndex(std::string_view name, std::unique_ptr<EntityIndex> index);
    EntityIndex& GetEntityIndex(std::string_view name) const;

    /// Told of an entity and of a record: the new one when adding, the old one when replacing.
    using RecordSignal = Signal<const Entity&, const void*>;

    struct Slot {
        RecordPool pool;
        /// Those whose rule looks at this slot.
        std::vector<GroupData*> groups;
        GroupData* holders = nullptr;
        /// Whether either signal has ever had a callback.
        bool hooked = false;
        RecordSignal added, replaced;
    };

    /// The slot that holds that type of record, readied for a hook.
    Slot& HookSlot(const std::type_info& record);

    EntitySet _entities;
    Signal<const Entity&> _created;

private:
    friend class Entity;

    EntityData& TakeEntityData();
    void Attach(EntityData& entity, int slot, void* record);
    void AnnounceReplacement(EntityData& entity, int slot, const void* previous);
    void Detach(EntityData& entity, int slot);
    void Destroy(EntityData& entity);

    std::string_view _name;
    std::span<const std::string_view> _componentNames;
    std::vector<Slot> _slots;
    std::vector<std::unique_ptr<GroupData>> _groups;
    std::map<std::string_view, std::unique_ptr<EntityIndex>> _indices;
    /// By row. Each is deleted by the context or, when a handle outlives that, by its last handle.
    std::vector<EntityData*> _rows;
    std::vector<EntityData*> _spareEntities;
    int64_t _nextCreationIndex = 0;
};

/// The context of the entities `E`. Its hooks run at once, when groups and indices already show the change.
template <class E>
class Context : public ContextBase {
public:
    using ContextBase::ContextBase;

    E CreateEntity() { return E(Create()); }
    /// A copy of all live entities, oldest first.
    std::vector<E> GetEntities() const { return EntityRange<E>(_entities).GetEntities(); }
    /// A copy of those that match.
    std::vector<E> GetEntities(const Matcher<E>& matcher) { return GetGroup(matcher).GetEntities(); }

    Group<E> GetGroup(const Matcher<E>& matcher) { return Group<E>(FindGroup(matcher)); }
    Group<E> GetGroup(ComponentMatcher<E> component) { return Group<E>(FindGroup(component.slot)); }

    /// Calls `hook(entity)` for each new entity, before its creator gets it.
    template <class Hook>
    void OnEntityCreated(Lifetime owner, Hook hook) {
        _created.Add(owner, [hook](const Entity& entity) { hook(E(entity)); });
    }

    /// Calls `hook(entity, record)` whenever an empty slot gets a `Record`.
    template <class Record, class Hook>
    void OnComponentAdded(Lifetime owner, Hook hook) {
        HookSlot(typeid(Record)).added.Add(owner, Typed<Record>(hook));
    }

    /// Calls `hook(entity, previousRecord)` whenever a held `Record` is replaced.
    template <class Record, class Hook>
    void OnComponentReplaced(Lifetime owner, Hook hook) {
        HookSlot(typeid(Record)).replaced.Add(owner, Typed<Record>(hook));
    }

private:
    template <class Record, class Hook>
    static auto Typed(Hook hook) {
        return
            [hook](const Entity& entity, const void* record) { hook(E(entity), *static_cast<const Record*>(record)); };
    }
};

} // namespace ecs
