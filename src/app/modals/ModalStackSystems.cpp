/*
 * Both systems copy the category's stack out of its holder entity, edit the copy and put it back
 * with one replace per batch. The back of the vector is the top of the stack.
 */
#include "app/modals/ModalStackSystems.h"

namespace {

// Flag and state change together: Show and Resume mark the modal as the top one, Suspend and Hide
// clear the mark.
void OrderTransition(GameEntity modal, ModalState state) {
    modal.isTopModal(state == ModalState::Show || state == ModalState::Resume);
    modal.ReplaceModalState(state);
}

} // namespace

bool AddModalSystem::Filter(GameEntity entity) {
    return entity.isModal() && entity.hasModalCategory() && entity.modalCategory().Value == _category;
}

void AddModalSystem::Execute(const GameEntities& entities) {
    GameEntities opened = entities;
    std::ranges::sort(opened);
    const AppEntity holder = _app.GetEntityWithModalStack(_category);
    GameEntities stack = holder.modalStack().Value;
    for (GameEntity modal : opened) {
        // With A on the stack and B and C opened in one batch, A and then B are suspended, and
        // only C is shown.
        if (!stack.empty())
            OrderTransition(stack.back(), ModalState::Suspend);
        stack.push_back(modal);
    }
    OrderTransition(stack.back(), ModalState::Show);
    holder.ReplaceModalStack(_category, std::move(stack));
}

bool RemoveModalSystem::Filter(GameEntity entity) {
    // One that has been destroyed has lost its category, so every stack looks for it.
    return !entity.isModal() && (!entity.hasModalCategory() || entity.modalCategory().Value == _category);
}

void RemoveModalSystem::Execute(const GameEntities& entities) {
    const AppEntity holder = _app.GetEntityWithModalStack(_category);
    GameEntities stack = holder.modalStack().Value;
    for (GameEntity modal : entities) {
        // An entity that is no longer enabled gets no Hide state, but is still erased from the
        // stack.
        if (modal.isEnabled())
            OrderTransition(modal, ModalState::Hide);
        std::erase(stack, modal);
    }
    // Runs after the whole batch is erased, so a modal closed together with the one above it is
    // not resumed in between.
    if (!stack.empty())
        OrderTransition(stack.back(), ModalState::Resume);
    holder.ReplaceModalStack(_category, std::move(stack));
}
