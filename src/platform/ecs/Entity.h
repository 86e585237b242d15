// An entity is a row of numbered slots, each empty or holding one record. The model derives a class with named
// accessors from `Entity` for each context. Main thread only.
//
// Adding to a full slot, reading or removing an empty one, and changing or destroying a destroyed entity all throw and
// change nothing. A replace is always announced; writing into a held record is silent.
#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace ecs {

class ContextBase;

/// What the handles of one entity share. Its context uses it for another entity only once the last handle is gone.
struct EntityData {
    /// By slot; null where the slot is empty.
    std::unique_ptr<void*[]> records;
    std::vector<int> heldSlots;
    /// Null once the context is gone.
    ContextBase* context = nullptr;
    /// A small number that no other entity of the context has at the same time, for tables by entity.
    uint32_t row = 0;
    uint32_t references = 0;
    int64_t creationIndex = 0;
    bool enabled = false;
};

/// A counted handle to an entity, or to none. It stays safe to ask after the entity is destroyed, and never comes to
/// mean another one. Like a pointer it is passed by value, and a const handle can still change its entity.
class Entity {
public:
    Entity() = default;
    Entity(std::nullptr_t) {}
    explicit Entity(EntityData* data) : _data(data) {
        if (_data)
            ++_data->references;
    }
    Entity(const Entity& other) : Entity(other._data) {}
    Entity(Entity&& other) noexcept : _data(std::exchange(other._data, nullptr)) {}
    Entity& operator=(Entity other) noexcept {
        std::swap(_data, other._data);
        return *this;
    }
    ~Entity() {
        if (_data && --_data->references == 0)
            Recycle(_data);
    }

    /// Whether this names an entity at all, destroyed or not.
    explicit operator bool() const { return _data != nullptr; }
    /// Whether this names an entity that has not been destroyed.
    bool isEnabled() const { return _data && _data->enabled; }
    /// Rises from 0 in each context.
    int64_t creationIndex() const { return data().creationIndex; }

    bool Has(int slot) const { return data().records[slot] != nullptr; }
    /// Empties a slot.
    void Remove(int slot) const;
    /// Removes every component at once, announcing each.
    void Destroy() const;

    /// Entities of one context are ordered by creation, after the empty handle.
    std::strong_ordering operator<=>(const Entity& other) const { return order() <=> other.order(); }
    bool operator==(const Entity& other) const { return _data == other._data; }
    bool operator==(std::nullptr_t) const { return _data == nullptr; }

    /// For the framework. Throws when the handle is empty.
    EntityData& data() const {
        if (!_data) [[unlikely]]
            ThrowEmpty();
        return *_data;
    }

protected:
    /// The reference is good until the component is removed; after that it is some spare record.
    template <class Record>
    Record& Get(int slot) const {
        void* record = data().records[slot];
        if (!record) [[unlikely]]
            ThrowMissing(slot);
        return *static_cast<Record*>(record);
    }

    template <class Record>
    void Add(int slot, Record record) const {
        void* spare = TakeRecord(slot);
        *static_cast<Record*>(spare) = std::move(record);
        Attach(slot, spare);
    }

    template <class Record>
    void Replace(int slot, Record record) const {
        if (!isEnabled() || !Has(slot))
            return Add(slot, std::move(record));
        const Record previous = std::exchange(Get<Record>(slot), std::move(record));
        AnnounceReplacement(slot, &previous);
    }

    /// Does nothing when the flag already has that value.
    void SetFlag(int slot, bool value) const;

private:
    friend class ListenerSlot;
    template <class>
    friend class RecordSlot;
    friend struct std::hash<Entity>;

    static void Recycle(EntityData* data) noexcept;
    [[noreturn]] static void ThrowEmpty();
    [[noreturn]] void ThrowMissing(int slot) const;

    int64_t order() const { return _data ? _data->creationIndex : -1; }
    /// The context, for a change; throws when the entity has been destroyed.
    ContextBase& Editor() const;
    void* TakeRecord(int slot) const;
    void Attach(int slot, void* record) const;
    void AnnounceReplacement(int slot, const void* previous) const;

    EntityData* _data = nullptr;
};

} // namespace ecs

template <>
struct std::hash<ecs::Entity> {
    size_t operator()(const ecs::Entity& entity) const noexcept { return std::hash<void*>()(entity._data); }
};
