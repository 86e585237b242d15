/*
 * Lets the player take a fold back only while there is one to take and the board is still in play.
 * A click merely files a request through Rewind; the button's state is worked out when the changed
 * undo stack is announced. Events that end or change the level switch the button off and stop its
 * pulse, which a wrong move starts.
 */
#include "app/views/Subscriptions.h"
#include "game/undo/Rewind.h"
#include "platform/scene/ScriptFields.h"
#include "platform/tween/Tweens.h"
#include "ui/hud/BottomUiButton.h"
#include "ui/widgets/UiBottomUiButton.h"

/// The bottom bar's undo button. It pulses when the last fold has parted the board.
class LevelUndoView final : public BottomUiButton,
                            public IAnyCurrentLevelListener,
                            public IAnyPlyfoldCompleteListener,
                            public IAnyLevelFailedListener,
                            public IAnyUndoStackListener,
                            public IAnyNoMoreMovesListener,
                            public IAnyWrongMoveListener,
                            public IAnyWrongMoveRemovedListener {
public:
    void Setup(Contexts& contexts) override {
        BottomUiButton::Setup(contexts);
        _subscriptions.Listen<IAnyCurrentLevelListener, IAnyPlyfoldCompleteListener, IAnyLevelFailedListener,
                              IAnyUndoStackListener, IAnyNoMoreMovesListener, IAnyWrongMoveListener,
                              IAnyWrongMoveRemovedListener>(this);
        _button->AddClickListener(this, [this] { Rewind::RequestUndo(_contexts->game); });
        // Stays off until an undo stack with at least one step is announced.
        SetEnabled(false);
    }

    void OnAnyUndoStack(GameEntity, const std::vector<GameStep>& steps) override {
        GameContext& game = _contexts->game;
        // The stack can also change after the board is complete or out of moves. Without these two
        // checks such a change would turn on a button that Retire has just turned off.
        SetEnabled(!steps.empty() && !game.isPlyfoldComplete() && !game.isNoMoreMoves());
    }

    void OnAnyCurrentLevel(GameEntity, int) override { Retire(); }
    void OnAnyPlyfoldComplete(GameEntity) override { Retire(); }
    void OnAnyLevelFailed(GameEntity) override { Retire(); }
    void OnAnyNoMoreMoves(GameEntity) override { Retire(); }

    void OnAnyWrongMove(GameEntity) override {
        // A running pulse is left to go on rather than started over, and a button that cannot be
        // pressed draws no attention.
        if (_attentionTween.active() || !_button->UiElement().IsEnabled())
            return;
        // A yoyo can be killed at any point of its swing, for instance at 1.05, so the kill
        // handler puts the scale back to 1.
        _attentionTween = Tweens::Scale(transform(), 1.1f, 0.5f).Yoyo().Ambient().OnKill([this] {
            transform().localScale(Vector3(1));
        });
    }

    void OnAnyWrongMoveRemoved(GameEntity) override { _attentionTween.Kill(); }

private:
    void Retire() {
        SetEnabled(false);
        _attentionTween.Kill();
    }

    Subscriptions _subscriptions;
    Tween _attentionTween;
};
REGISTER_SCRIPT(LevelUndoView);
