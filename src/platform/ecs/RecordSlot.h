#pragma once

#include "platform/ecs/Context.h"

namespace ecs {

/// Reaches a component by its record's type, for code that serves many components alike.
template <class Record>
class RecordSlot {
public:
    explicit RecordSlot(const ContextBase& context) : _slot(context.SlotOf(typeid(Record))) {}

    int slot() const { return _slot; }

    Record& Get(const Entity& entity) const { return entity.Get<Record>(_slot); }
    /// Adds the component when the entity has none.
    void Replace(const Entity& entity, Record record) const { entity.Replace(_slot, std::move(record)); }
    void SetFlag(const Entity& entity, bool value) const { entity.SetFlag(_slot, value); }

private:
    int _slot;
};

} // namespace ecs
