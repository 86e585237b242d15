/*
 * Follows a modal entity through its life: linking sorts the view and starts listening, changes of
 * `TopModal` show, hide, suspend or resume it, and destruction hides it and then cleans it up. The
 * entity's `ModalState` tells a suspend from a hide and a resume from a first show. Subclasses
 * override the four transitions and must call the completion, since the clean-up hangs on it.
 */
#include "app/modals/ModalEngineView.h"

#include "app/canvas/SortOrder.h"
#include "platform/canvas/Canvas.h"
#include "platform/scene/ScriptFields.h"

REGISTER_SCRIPT(ModalEngineView);

void ModalEngineView::Link(Contexts& contexts, GameEntity entity) {
    EngineView::Link(contexts, entity);
    Listen<ITopModalListener, ITopModalRemovedListener>(this);
    // A view without a `RectTransform` is left unsorted.
    if (entity.hasModalCategory() && RectTransform::From(&transform()))
        SortInFront(entity.modalCategory().Value);
}

void ModalEngineView::OnDestroyed(GameEntity entity) {
    StopListening();
    // By the end of the hide, the entity has lost its flags.
    Hide(Guarded(linkScope(), [this, isPooled = entity.isPooled()](ModalEngineView&) { Cleanup(isPooled); }));
}

void ModalEngineView::OnTopModal(GameEntity entity) {
    if (entity.modalState().Value == ModalState::Resume)
        Resume({});
    else
        Show({});
}

void ModalEngineView::OnTopModalRemoved(GameEntity entity) {
    // A destroyed entity is skipped in the second branch, because `OnDestroyed` starts the hide
    // that also cleans up.
    if (entity.modalState().Value == ModalState::Suspend)
        Suspend({});
    else if (!entity.isDestroyed())
        Hide({});
}

void ModalEngineView::Show(Completion onComplete) {
    SwitchAndComplete(true, onComplete);
}

void ModalEngineView::Hide(Completion onComplete) {
    SwitchAndComplete(false, onComplete);
}

void ModalEngineView::Suspend(Completion onComplete) {
    SwitchAndComplete(false, onComplete);
}

void ModalEngineView::Resume(Completion onComplete) {
    SwitchAndComplete(true, onComplete);
}

void ModalEngineView::SwitchAndComplete(bool active, const Completion& onComplete) {
    gameObject().SetActive(active);
    // Comes last, since the completion may clean this view up.
    if (onComplete)
        onComplete(*this);
}

// Takes one more than the highest order in use in the category. With views at the bottom and one
// above it, the new one gets the bottom plus 2.
void ModalEngineView::SortInFront(ModalCategory category) {
    const int bottom = SortOrder::StackBottom(category);
    int order = bottom;
    for (GameEntity other : contexts().game.GetGroup(GameMatcher::AllOf(GameMatcher::Modal, GameMatcher::View))) {
        if (other.modalCategory().Value != category || !other.view().Value)
            continue;
        if (const Handle<Canvas> canvas = other.view().Value->gameObject().Get<Canvas>())
            order = std::max(order, canvas->sortingOrder() + 1);
    }
    // The order is capped at the last place of the category's room, so that it cannot run into the
    // next range; views that reach the cap share it.
    const Handle<Canvas> own = gameObject().Get<Canvas>();
    (own ? *own : gameObject().Add<Canvas>()).sortingOrder(std::min(order, bottom + SortOrder::StackRoom - 1));
}
