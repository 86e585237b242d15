/*
 * Assembles the modal systems: the service, the history, the tracking of the top modal, and a pair
 * of stack systems for each category given. The history lists modals in the order in which they
 * last came to the top, the latest at the end. Systems pass work on through flags: `Destroyed`
 * takes `Modal` away, and the loss of `Modal` takes the entity out of the history.
 */
#include "app/modals/ModalFeature.h"

#include "app/modals/ModalService.h"
#include "app/modals/ModalStackSystems.h"
#include "app/modals/TrackTopModalSystem.h"

namespace {

class InitializeModalServiceSystem final : public System {
public:
    using System::System;

    void Initialize() override { ModalService::MakeInstance(_contexts); }
};

// Lets a destroyed modal leave by the same way as one that merely loses its flag, so the other
// systems need to watch only `Modal`.
class RemoveModalWhenDestroyedSystem final : public GameReactiveSystem {
public:
    explicit RemoveModalWhenDestroyedSystem(Contexts& contexts) : ReactiveSystem(contexts, GameMatcher::Destroyed) {}

private:
    void Execute(const GameEntities& entities) override {
        for (GameEntity entity : entities)
            entity.isModal(false);
    }
};

class InitializeModalHistorySystem final : public System {
public:
    using System::System;

    // The history systems read this component without asking whether it exists, so it must be set
    // before they first run.
    void Initialize() override { _game.ReplaceModalHistory({}); }
};

class AddModalToHistorySystem final : public GameReactiveSystem {
public:
    explicit AddModalToHistorySystem(Contexts& contexts) : ReactiveSystem(contexts, GameMatcher::TopModal) {}

private:
    void Execute(const GameEntities& entities) override {
        // Edits a copy and puts it back with a replace, so the change goes through the context and
        // not behind its back.
        GameEntities history = _game.modalHistory().Value;
        for (GameEntity entity : entities) {
            // Keeps each entity in the list once: when A returns to the top of A, B, the history
            // becomes B, A.
            std::erase(history, entity);
            history.push_back(entity);
        }
        _game.ReplaceModalHistory(std::move(history));
    }
};

class RemoveModalFromHistorySystem final : public GameReactiveSystem {
public:
    explicit RemoveModalFromHistorySystem(Contexts& contexts)
        : ReactiveSystem(contexts, GameMatcher::Modal.Removed()) {}

private:
    void Execute(const GameEntities& entities) override {
        GameEntities history = _game.modalHistory().Value;
        // A modal that never reached the top is not in the list, and erasing it changes nothing.
        for (GameEntity entity : entities)
            std::erase(history, entity);
        _game.ReplaceModalHistory(std::move(history));
    }
};

} // namespace

ModalFeature::ModalFeature(Contexts& contexts, std::initializer_list<ModalCategory> categories) {
    // The system that clears `Modal` stands before those that react to its removal, so that a
    // destroyed modal need not wait for another pass.
    AddAll<InitializeModalServiceSystem, RemoveModalWhenDestroyedSystem, InitializeModalHistorySystem,
           AddModalToHistorySystem, RemoveModalFromHistorySystem, TrackTopModalSystem>(contexts);
    for (const ModalCategory category : categories) {
        // Removal is added before addition, so when one modal closes as another opens, the old one
        // leaves the stack first.
        Add<RemoveModalSystem>(contexts, category);
        Add<AddModalSystem>(contexts, category);
    }
}
