// The systems that load one value at start and save it whenever it changes are all one of these two:
//
//     struct KeysUserDataSystem final : UserDataSystem<GameEntity, KeysComponent> {
//         explicit KeysUserDataSystem(Contexts& contexts) : UserDataSystem(contexts, {.Key = "Game.Keys"}) {}
//     };
//
// Loading counts as a change, so the first pass writes the key.
#pragma once

#include "app/hosting/HostedGame.h"
#include "app/userdata/UserData.h"
#include "model/System.h"
#include "platform/ecs/RecordSlot.h"

#include <optional>

/// A component seen as one value: a flag as a `bool`, any other as its field `Value`.
template <class Record>
class ValueSlot : public ecs::RecordSlot<Record> {
public:
    using ecs::RecordSlot<Record>::RecordSlot;

    static constexpr bool IsFlag = std::is_empty_v<Record>;

    /// A flag may be read of no entity.
    auto Read(const ecs::Entity& entity) const {
        if constexpr (IsFlag)
            return entity && entity.Has(this->slot());
        else
            return this->Get(entity).Value;
    }

    template <class T>
    void Write(const ecs::Entity& entity, T value) const {
        if constexpr (IsFlag)
            this->SetFlag(entity, value);
        else
            this->Replace(entity, {std::move(value)});
    }
};

template <class Record>
using ValueOf = decltype(std::declval<ValueSlot<Record>>().Read({}));

/// Where and when one value is saved.
template <class T>
struct UserDataRule {
    std::string Key;
    /// The active game's name goes in front of the key.
    bool PerGame = false;
    T Default{};
    /// An older version's key, whose value is first moved over.
    std::string LegacyKey{};
    /// The component is absent while the key is, and the other way round.
    bool Optional = false;
    /// For a value that is also changed in place, unannounced.
    bool SaveOnTearDown = false;
    /// For a count or a balance, an `int32_t`: a saved value outside these, which only a damaged or foreign save can
    /// hold, loads as the nearer.
    std::optional<int32_t> Minimum{};
    std::optional<int32_t> Maximum{};
};

/// Keeps a unique component or flag of the entities `E` in the settings store.
template <class E, class Record>
class UserDataSystem : public ReactiveSystem<E> {
public:
    using Value = ValueOf<Record>;

    UserDataSystem(Contexts& contexts, UserDataRule<Value> rule)
        : ReactiveSystem<E>(contexts, MatcherOf(contexts).AddedOrRemoved()), _rule(std::move(rule)),
          _slot(contexts.Of<E>()), _holders(contexts.Of<E>().GetGroup(MatcherOf(contexts))) {}

    void Initialize() override {
        UserData::Migrate<Value>(_rule.LegacyKey, key(), _rule.Default);
        if (!_rule.Optional || Settings::HasKey(key()))
            Publish(Load());
    }

    void TearDown() override {
        if (_rule.SaveOnTearDown)
            SaveHeld();
    }

protected:
    std::string key() const { return _rule.PerGame ? HostedGame::Name() + _rule.Key : _rule.Key; }

    /// Override it to do more with each saved value.
    virtual void Save(const Value& value) { UserData::Save(key(), value); }

    /// A subclass may change it before it calls `Initialize`, for a default that depends on something.
    UserDataRule<Value> _rule;

private:
    static ecs::ComponentMatcher<E> MatcherOf(Contexts& contexts) { return contexts.Of<E>().SlotOf(typeid(Record)); }

    void Execute(const std::vector<E>&) final { SaveHeld(); }

    Value Load() const {
        if constexpr (std::is_same_v<Value, int32_t>)
            return UserData::LoadCount(key(), _rule.Default, _rule.Minimum, _rule.Maximum);
        else
            return UserData::Load(key(), _rule.Default);
    }

    void Publish(Value value) {
        const E holder = _holders.GetSingleEntity();
        if constexpr (ValueSlot<Record>::IsFlag) {
            if (!value) {
                if (holder)
                    holder.Destroy();
                return;
            }
        }
        _slot.Write(holder ? holder : this->_contexts.template Of<E>().CreateEntity(), std::move(value));
    }

    void SaveHeld() {
        const E holder = _holders.GetSingleEntity();
        if (!holder && _rule.Optional)
            Settings::DeleteKey(key());
        else if (holder || ValueSlot<Record>::IsFlag)
            Save(_slot.Read(holder));
    }

    ValueSlot<Record> _slot;
    ecs::Group<E> _holders;
};

/// Keeps a component or flag of each Game entity that matches `owners` at start, under a key of the entity's own.
template <class Record>
class EntityUserDataSystem : public GameReactiveSystem {
public:
    using Value = ValueOf<Record>;

    EntityUserDataSystem(Contexts& contexts, const ecs::Matcher<GameEntity>& owners)
        : ReactiveSystem(contexts,
                         ecs::ComponentMatcher<GameEntity>(contexts.game.SlotOf(typeid(Record))).AddedOrRemoved()),
          _slot(contexts.game), _owners(contexts.game.GetGroup(owners)) {}

    void Initialize() override {
        for (GameEntity entity : _owners) {
            UserData::Migrate<Value>(LegacyKey(entity), Key(entity));
            _slot.Write(entity, Load(entity));
        }
    }

protected:
    virtual std::string Key(GameEntity entity) const = 0;
    /// An older version's key, whose value is first moved over; empty for none.
    virtual std::string LegacyKey(GameEntity) const { return {}; }
    /// Override it for a default or a range of the entity's own.
    virtual Value Load(GameEntity entity) const { return UserData::Load<Value>(Key(entity)); }

private:
    bool Filter(GameEntity entity) final {
        return _owners.ContainsEntity(entity) && (ValueSlot<Record>::IsFlag || entity.Has(_slot.slot()));
    }

    void Execute(const GameEntities& entities) final {
        for (GameEntity entity : entities)
            UserData::Save(Key(entity), _slot.Read(entity));
    }

    ValueSlot<Record> _slot;
    GameGroup _owners;
};
