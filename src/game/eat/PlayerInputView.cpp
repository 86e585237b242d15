#include "game/eat/PlayerInputView.h"

#include "game/eat/Cheer.h"
#include "game/eat/TapHand.h"
#include "game/food/Feedback.h"
#include "model/config/IPlyfoldConfig.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/RectTransform.h"
#include "platform/core/Console.h"
#include "platform/scene/ScriptFields.h"
#include "platform/tween/Tweens.h"

REGISTER_SCRIPT(PlayerInputView);

namespace {

/// How long a practised player may hesitate before the hand shows: at the first bite, and at a later one.
constexpr float FirstHandDelay = 5, NextHandDelay = 3;
constexpr float PromptFadeSeconds = 0.3f;
constexpr float BiteVolume = 0.5f, PitchPerBite = 0.1f;

} // namespace

void PlayerInputView::Bind(Fields& fields) {
    BIND(_canvasGroup, _textTransform, _nomImage, _tutorialHand, _clickDelay);
}

void PlayerInputView::OnCreated() {
    _nomPos = RectTransform::Of(*_nomImage).anchoredPosition();
}

void PlayerInputView::Link(Contexts& contexts, GameEntity entity) {
    Console::Log("linking player input view");
    EngineView::Link(contexts, entity);
    Listen<IAnyLevelCompleteListener, IAnyCurrentLevelListener>(this);

    const bool isPractised = contexts.game.currentLevel().Value > contexts.config.plyfold().TutorialLevels();
    _tutorialHand->ShowAfter(isPractised ? FirstHandDelay : 0);
    _count = 0;
    _nomImage->alpha(0);
    Show();
}

void PlayerInputView::Cleanup(bool isPooled) {
    _tutorialHand->Hide();
    for (const Tween& tween : {_textTween, _fadeTween, _nomTween, _clickDelayTween})
        tween.Kill();
    EngineView::Cleanup(isPooled);
}

void PlayerInputView::Show() {
    transform().SetAsLastSibling();
    _canvasGroup->alpha(0);
    _fadeTween = Tweens::Fade(_canvasGroup, 1, PromptFadeSeconds);
    _textTransform->localScale(Vector3(1));
    _textTween = Tweens::Scale(_textTransform, 1.2f, 0.5f).Yoyo().Ambient();
}

// From here on the catcher lies behind the HUD, whose buttons work again.
void PlayerInputView::Hide() {
    transform().siblingIndex(0);
    _fadeTween.Kill();
    _fadeTween = Tweens::Fade(_canvasGroup, 0, PromptFadeSeconds).OnComplete([this] { _textTween.Kill(); });
}

// The catcher lies behind the HUD after the first bite, so the island button can lay the idle world over a half-eaten
// dish. It hides while the world is open; while the world comes or goes, a touch must not finish the level under it.
bool PlayerInputView::RespondsToInteraction() const {
    GameContext& game = contexts().game;
    return !_clickDelayTween.active() && !game.isLevelComplete() && !game.hasIdleRevertProperties();
}

void PlayerInputView::OnPointerDown(const PointerEvent&) {
    if (!RespondsToInteraction())
        return;
    _clickDelayTween = Tweens::Sequence(this).Wait(_clickDelay).InRealTime();
    _tutorialHand->ShowAfter(NextHandDelay);

    Feedback::PlaySound(contexts(), contexts().config.plyfold().EatSound(), BiteVolume)
        .AddPitch(1 + PitchPerBite * static_cast<float>(_count));
    Feedback::Knock(contexts());
    PopNom();
    contexts().game.CreateEntity().isTapInput(true);
    if (++_count == 1)
        Hide();
}

void PlayerInputView::PopNom() {
    _nomTween.Kill();
    _nomTween = PopCheer(*_nomImage, _nomPos);
}

void PlayerInputView::OnAnyLevelComplete(GameEntity) {
    _tutorialHand->Hide();
    _nomTween.OnComplete([this] { Close(); });
}

void PlayerInputView::OnAnyCurrentLevel(GameEntity, int) {
    Close();
}
