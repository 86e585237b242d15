#pragma once

#include "app/views/EngineView.h"

/// Base of screens and popups: it turns the moves of its entity in the modal stack into four transitions. Here they
/// only switch the object on and off; the presenters animate them.
class ModalEngineView : public EngineView, public ITopModalListener, public ITopModalRemovedListener {
public:
    /// Called when a transition has finished. It may be empty.
    using Completion = std::function<void(ModalEngineView&)>;

    /// Also sorts the view in front of the others of its category, whichever canvas they are on.
    void Link(Contexts& contexts, GameEntity entity) override;
    /// Stops listening at once, and cleans up when the view has hidden.
    void OnDestroyed(GameEntity entity) override;
    void OnTopModal(GameEntity entity) override;
    void OnTopModalRemoved(GameEntity entity) override;

    virtual void Show(Completion onComplete);
    virtual void Hide(Completion onComplete);
    virtual void Suspend(Completion onComplete);
    virtual void Resume(Completion onComplete);

private:
    void SwitchAndComplete(bool active, const Completion& onComplete);
    void SortInFront(ModalCategory category);
};
