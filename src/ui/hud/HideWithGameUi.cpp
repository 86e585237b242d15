#include "app/views/EngineView.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/scene/ScriptFields.h"

/// For what a level lays over the board beside the HUD, such as its hints: it hides whenever the HUD does, under a
/// screen or popup, and comes back with it. It turns its element's alpha down rather than switching the element off, so
/// that its own showing and hiding, and the taps it catches, stay with the scripts that own them.
class HideWithGameUi final : public EngineView, public IAnyGameUiBlockersListener {
    void OnCreated() override {
        _group = gameObject().Get<CanvasGroup>();
        if (!_group)
            _group = gameObject().Add<CanvasGroup>();
        Link(contexts(), contexts().game.CreateEntity());
    }

    void Link(Contexts& contexts, GameEntity entity) override {
        EngineView::Link(contexts, entity);
        Listen<IAnyGameUiBlockersListener>(this);
        OnAnyGameUiBlockers(entity, contexts.game.gameUiBlockers().Value);
    }

    void OnAnyGameUiBlockers(GameEntity, const std::set<const void*>& blockers) override {
        _group->alpha(blockers.empty() ? 1 : 0);
    }

    /// Nothing else links it, so its entity goes with it.
    void OnDestroying() override {
        GameEntity entity = LinkedEntity();
        Unlink();
        if (entity && entity.isEnabled())
            entity.Destroy();
    }

    Handle<CanvasGroup> _group;
};

REGISTER_SCRIPT(HideWithGameUi);
