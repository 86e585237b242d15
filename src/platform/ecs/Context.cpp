/*
 * Carries out the changes to entities and their slots, and keeps the groups in step. `Create` puts
 * an entity on a spare or new row; `Attach`, `Detach` and `Destroy` first change its state, then
 * let the groups that look at the slots review it. Hooks follow the groups, and records go back to
 * their pools last.
 */
#include "platform/ecs/Context.h"

#include "platform/core/Error.h"
#include "platform/ecs/EntityIndex.h"

#include <algorithm>
#include <cctype>

namespace ecs {

ContextBase::ContextBase(std::string_view name, std::span<const std::string_view> componentNames,
                         std::span<const RecordType> componentTypes)
    : _name(name), _componentNames(componentNames) {
    _slots.reserve(componentTypes.size());
    for (const RecordType& type : componentTypes)
        _slots.push_back({RecordPool(type)});
}

ContextBase::~ContextBase() {
    Reset();
    // Callbacks may hold handles, so they are let go of before the references are looked at below.
    _created.Clear();
    _slots.clear();
    for (EntityData* entity : _rows) {
        // A row that nobody refers to ends here. Another loses its context, which makes
        // `Entity::Recycle` delete it with the last handle.
        if (entity->references == 0)
            delete entity;
        else
            entity->context = nullptr;
    }
}

void ContextBase::Reset() {
    // What a record held may, as it goes, destroy other entities or make new ones.
    while (count() > 0)
        for (const Entity& entity : EntityRange<Entity>(_entities))
            entity.Destroy();
}

// A group is listed under each slot its matcher names, so the list of the first one is enough to
// search. The matcher must name at least one slot.
GroupData& ContextBase::FindGroup(const SlotMatcher& matcher) {
    const std::vector<int> slots = matcher.slots();
    for (GroupData* group : _slots[slots.front()].groups)
        if (group->matcher() == matcher)
            return *group;

    GroupData& group = *_groups.emplace_back(std::make_unique<GroupData>(*this, matcher));
    for (int slot : slots)
        _slots[slot].groups.push_back(&group);
    for (const Entity& entity : EntityRange<Entity>(_entities))
        group.Review(entity.data());
    return group;
}

GroupData& ContextBase::FindGroup(int slot) {
    // `_slots` does not grow after the constructor, so this reference stays good through the call
    // that fills it, and groups are not removed while the context lives.
    GroupData*& holders = _slots[slot].holders;
    if (!holders) [[unlikely]]
        holders = &FindGroup(Matcher<Entity>(slot));
    return *holders;
}

Entity ContextBase::Create() {
    EntityData& data = TakeEntityData();
    data.creationIndex = _nextCreationIndex++;
    data.enabled = true;
    // The context's own reference, which `Destroy` gives up.
    data.references = 1;
    _entities.Add(data);

    Entity entity(&data);
    _created.Invoke(entity);
    return entity;
}

EntityData* ContextBase::RequireHolder(int slot) {
    EntityData* holder = Holder(slot);
    if (!holder) [[unlikely]]
        Fail("{} has no entity with {}", _name, componentName(slot));
    return holder;
}

Entity ContextBase::CreateHolder(int slot) {
    if (Holder(slot)) {
        const std::string_view component = componentName(slot);
        Fail("Could not set {0}!\n{1} already has an entity with {2}!\n"
             "You should check if the context already has a {3}{4}Entity before setting it or use "
             "context.Replace{0}().",
             component, _name, _slots[slot].pool.type().name, static_cast<char>(std::tolower(component.front())),
             component.substr(1));
    }
    return Create();
}

void ContextBase::AddEntityIndex(std::string_view name, std::unique_ptr<EntityIndex> index) {
    Require(!_indices.contains(name), "{} already has the index {}", _name, name);
    // The index takes in the present members before it is filed. The map keeps only a view of the
    // name, so that text must outlive the context.
    index->Start();
    _indices.emplace(name, std::move(index));
}

EntityIndex& ContextBase::GetEntityIndex(std::string_view name) const {
    const auto found = _indices.find(name);
    Require(found != _indices.end(), "{} has no index {}", _name, name);
    return *found->second;
}

int ContextBase::SlotOf(const std::type_info& record) const {
    const auto slot = std::ranges::find_if(_slots, [&](const Slot& each) { return *each.pool.type().id == record; });
    Require(slot != _slots.end(), "{} has no component of the type {}", _name, record.name());
    return static_cast<int>(slot - _slots.begin());
}

ContextBase::Slot& ContextBase::HookSlot(const std::type_info& record) {
    Slot& slot = _slots[SlotOf(record)];
    slot.hooked = true;
    return slot;
}

// Rows are reused, last freed first: after entities on rows 0 and 1, freeing row 0 gives the next
// entity row 0 again, but creation index 2.
EntityData& ContextBase::TakeEntityData() {
    if (!_spareEntities.empty()) {
        EntityData* spare = _spareEntities.back();
        _spareEntities.pop_back();
        return *spare;
    }
    return *_rows.emplace_back(new EntityData{.records = std::make_unique<void*[]>(_slots.size()),
                                              .context = this,
                                              .row = static_cast<uint32_t>(_rows.size())});
}

void ContextBase::Attach(EntityData& entity, int slot, void* record) {
    entity.records[slot] = record;
    entity.heldSlots.push_back(slot);
    const Slot& state = _slots[slot];
    for (GroupData* group : state.groups)
        group->Review(entity);
    if (state.hooked)
        state.added.Invoke(Entity(&entity), record);
}

// The slot was full and stays full, so groups are told of the change rather than asked to review.
// `previous` is the caller's local copy, gone after the call.
void ContextBase::AnnounceReplacement(EntityData& entity, int slot, const void* previous) {
    const Slot& state = _slots[slot];
    for (GroupData* group : state.groups)
        group->AnnounceReplacement(entity);
    if (state.hooked)
        state.replaced.Invoke(Entity(&entity), previous);
}

// Here and in `Destroy`, records are let go of last: the destructors of what they hold may use the context.
void ContextBase::Detach(EntityData& entity, int slot) {
    void* record = std::exchange(entity.records[slot], nullptr);
    std::erase(entity.heldSlots, slot);
    for (GroupData* group : _slots[slot].groups)
        group->Review(entity);
    _slots[slot].pool.Return(record);
}

void ContextBase::Destroy(EntityData& entity) {
    // With one outside handle the count goes from 2 to 3 here and back to 2 below. It cannot reach
    // zero before the function ends, so the row is not reused under it.
    const Entity kept(&entity);
    --entity.references;
    // From here on changes through a handle throw, so `heldSlots` holds still during both loops,
    // while observers called in the first can still read the records.
    entity.enabled = false;
    _entities.Remove(entity);
    for (int slot : entity.heldSlots)
        for (GroupData* group : _slots[slot].groups)
            group->Review(entity);
    for (int slot : entity.heldSlots)
        _slots[slot].pool.Return(std::exchange(entity.records[slot], nullptr));
    entity.heldSlots.clear();
}

} // namespace ecs
