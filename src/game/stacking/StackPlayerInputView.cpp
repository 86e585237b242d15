/*
 * Turns a touch on its canvas into a request to lock the sliding block, and shows the feedback
 * around it. `_isClickBlocked` ties the two ends together: an accepted touch sets it and raises
 * LockStack, and it falls again when OnAnyStackClickEnabled receives true. The hint fades in on
 * the first level and goes out through HideHint, which taps, DisableTapText and LevelComplete all
 * reach. The view closes itself when the level type becomes something other than Stack.
 */
#include "app/canvas/SortOrder.h"
#include "app/logging/ValueText.h"
#include "app/random/RandomService.h"
#include "game/eat/Cheer.h"
#include "game/eat/TapHand.h"
#include "game/level/LevelService.h"
#include "game/stacking/StackingView.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/RectTransform.h"
#include "platform/core/Console.h"
#include "platform/input/PointerHandlers.h"
#include "platform/scene/ScriptFields.h"
#include "platform/tween/Tweens.h"
#include "ui/animations/UiAnimation.h"

namespace Plyfold {

/// Covers the screen beneath every other view, and takes one tap for each block. It also shows the hint, the tutorial's
/// hand, and praise for a perfect drop.
class StackPlayerInputView final : public StackingView,
                                   public IPointerDownHandler,
                                   public IAnyStackClickEnabledListener,
                                   public IAnyPerfectStackListener,
                                   public IAnyStackTutorialActiveListener,
                                   public IAnyStackTutorialActiveRemovedListener,
                                   public IAnyDisableTapTextListener,
                                   public IAnyLevelCompleteListener,
                                   public IAnyLevelTypeListener {
public:
    void Bind(Fields& fields) override { BIND(_canvasGroup, TapBounceAnimation, _nomImage, _winTexts, _tutorialHand); }

    void Link(Contexts& contexts, GameEntity entity) override {
        constexpr float HintDelay = 1.3f, HintFadeSeconds = 0.3f;
        StackingView::Link(contexts, entity);
        Listen<IAnyStackClickEnabledListener, IAnyPerfectStackListener, IAnyStackTutorialActiveListener,
               IAnyStackTutorialActiveRemovedListener, IAnyDisableTapTextListener, IAnyLevelCompleteListener,
               IAnyLevelTypeListener>(this);
        gameObject().Get<Canvas>()->sortingOrder(SortOrder::StackingInput);
        // Taken before a cheer has moved the picture, so each PopCheer gets the same place even
        // when it interrupts the last one.
        _nomPos = RectTransform::Of(*_nomImage).anchoredPosition();
        TapBounceAnimation->Play();
        // Only ordinal 0 and below fade the hint in here, 1.3 s after linking.
        if (LevelService::CurrentLevel() <= 0)
            Tweens::Fade(_canvasGroup, 1, HintFadeSeconds).Delayed(HintDelay);
    }

    bool RespondsToInteraction() const override {
        return !_isClickBlocked && !contexts().game.isLevelComplete() && !contexts().gameState.isPause();
    }

    void OnPointerDown(const PointerEvent&) override {
        constexpr int HintedTaps = 4;
        if (!RespondsToInteraction())
            return;
        // Set before LockStack is raised, so a second touch on the same block is turned away.
        _isClickBlocked = true;
        contexts().game.isLockStack(true);
        // Refused touches have returned above and are not counted. Accepted taps 1 to 4 leave the
        // hint alone; the fifth gives 5 > 4 and fades it.
        if (++_taps > HintedTaps)
            HideHint();
    }

    void OnAnyStackClickEnabled(GameEntity, bool value) override {
        Console::Log("stack click enabled? {}", BoolText(value));
        _isClickBlocked = !value;
    }

    void OnAnyPerfectStack(GameEntity) override {
        constexpr float HoldSeconds = 0.2f;
        // The pick below is random, so whichever picture the last cheer left on has to go off
        // first.
        for (const Handle<SceneObject>& praise : _winTexts)
            praise->SetActive(false);
        RandomService::Game().Element(_winTexts)->SetActive(true);
        // Stops a cheer that is still running, so that two tweens do not drive the same picture.
        _nomTween.Kill();
        _nomTween = PopCheer(*_nomImage, _nomPos, HoldSeconds);
    }

    void OnAnyStackTutorialActive(GameEntity) override { _tutorialHand->ShowAfter(0); }
    void OnAnyStackTutorialActiveRemoved(GameEntity) override { _tutorialHand->Hide(); }
    void OnAnyDisableTapText(GameEntity) override { HideHint(); }
    void OnAnyLevelComplete(GameEntity) override { HideHint(); }

    void OnAnyLevelType(GameEntity, const std::string& value) override {
        if (value != LevelType::Stack)
            Close();
    }

    Handle<UiAnimation> TapBounceAnimation;

private:
    void HideHint() {
        constexpr float Seconds = 0.1f;
        // Switched off only once the fade has ended, or the hint would vanish at a stroke.
        Tweens::Fade(_canvasGroup, 0, Seconds).OnComplete([this] { _canvasGroup->gameObject().SetActive(false); });
    }

    /// The hint.
    Handle<CanvasGroup> _canvasGroup;
    /// The praise, and the pictures in it, of which one shows at a time.
    Handle<CanvasGroup> _nomImage;
    std::vector<Handle<SceneObject>> _winTexts;
    Handle<TapHand> _tutorialHand;

    Vector2 _nomPos;
    Tween _nomTween;
    // Starts blocked, so touches do nothing until the first StackClickEnabled with true.
    bool _isClickBlocked = true;
    int _taps = 0;
};

} // namespace Plyfold

REGISTER_SCRIPT(Plyfold::StackPlayerInputView);
