/*
 * Checks the changes asked for through a handle, then leaves them to the context. `TakeRecord`
 * must come before `Attach`, which checks nothing itself; in between, `Add` fills the record, so
 * groups and hooks see its final value.
 */
#include "platform/ecs/Entity.h"

#include "platform/core/Error.h"
#include "platform/ecs/Context.h"

namespace ecs {

void Entity::Remove(int slot) const {
    ContextBase& context = Editor();
    if (!Has(slot))
        ThrowMissing(slot);
    context.Detach(*_data, slot);
}

void Entity::Destroy() const {
    Editor().Destroy(*_data);
}

// Only the record's presence carries the flag. Once a destroyed entity's slots are empty, clearing
// returns quietly while setting throws.
void Entity::SetFlag(int slot, bool value) const {
    if (Has(slot) == value)
        return;
    if (value)
        Attach(slot, TakeRecord(slot));
    else
        Remove(slot);
}

// The context's own reference lasts until `Destroy`, so data put among the spares belongs to a
// destroyed entity.
void Entity::Recycle(EntityData* data) noexcept {
    if (data->context)
        data->context->_spareEntities.push_back(data);
    else
        delete data;
}

void Entity::ThrowEmpty() {
    Fail("An empty entity handle was used");
}

void Entity::ThrowMissing(int slot) const {
    const ContextBase* context = _data->context;
    Require(context, "Entity {} has outlived its context", _data->creationIndex);
    Fail("{} entity {} has no {}{}", context->name(), _data->creationIndex, context->componentName(slot),
         _data->enabled ? "" : ": it has been destroyed");
}

ContextBase& Entity::Editor() const {
    if (!data().enabled) [[unlikely]]
        Fail("Entity {} has been destroyed and cannot be changed", _data->creationIndex);
    // An enabled entity has a context, since the context destroys its entities before it lets go
    // of their rows.
    return *_data->context;
}

void* Entity::TakeRecord(int slot) const {
    ContextBase& context = Editor();
    if (Has(slot)) [[unlikely]]
        Fail("{} entity {} already has {}", context.name(), _data->creationIndex, context.componentName(slot));
    return context._slots[slot].pool.Take();
}

void Entity::Attach(int slot, void* record) const {
    _data->context->Attach(*_data, slot, record);
}

void Entity::AnnounceReplacement(int slot, const void* previous) const {
    _data->context->AnnounceReplacement(*_data, slot, previous);
}

} // namespace ecs
