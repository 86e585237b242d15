/*
 * Runs the popup from the spin to the gift. Link marks the wheel as open, starts the sequence and
 * shows the ingredient that is next in line, which is not unlocked until it is taken. A tap during
 * the sequence kills it and so jumps to the final state; a tap after it takes the ingredient and
 * closes. _isTaken lets the gift happen once, whichever comes first: a tap, the video for another,
 * quitting or the popup's destruction.
 */
#include "app/canvas/ViewGameContextExtension.h"
#include "game/skin/IngredientService.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/host/Application.h"
#include "platform/scene/ScriptFields.h"
#include "platform/tween/Tweens.h"
#include "progression/bonus/AdButtonService.h"
#include "progression/levelend/Celebration.h"
#include "progression/unlock/PaidWheels.h"
#include "progression/unlock/UiRenderView.h"
#include "ui/audio/AudioRequests.h"
#include "ui/presenters/ModalUiPopup.h"
#include "ui/text/Localization.h"
#include "ui/widgets/UiButton.h"
#include "ui/widgets/UiLabel.h"

namespace Plyfold {

/// Reveals the next ingredient, which has been paid for: however the wheel ends, the player gets it, once.
/// Template "UnlockWheelPopup".
class UnlockWheelView final : public ModalUiPopup, public IPointerClickHandler {
public:
    void Bind(Fields& fields) override {
        BIND(_wheelTransform, _spinCurve, _ingredientName, _count, _uiRender, _unlockedCanvasGroup);
        BIND(_unlockAnotherButton, _continueLabel, _bottomCanvasGroup, _celebration, _tickSound, _tickDistance);
    }

    void Link(Contexts& contexts, GameEntity entity) override {
        ModalUiPopup::Link(contexts, entity);
        contexts.game.isWheelIsOpen(true);
        // Quitting and destruction both settle the wheel, and the later of the two finds _isTaken
        // set and does nothing.
        Application::Instance().quitting.Add(linkScope(), [this] { SettleUp(); });
        Spin();
        ShowIngredient();
    }

    void OnDestroyed(GameEntity entity) override {
        SettleUp();
        ModalUiPopup::OnDestroyed(entity);
    }

    void AddListeners() override {
        OnClick(_unlockAnotherButton, [this] {
            AdButtonService::ShowRewardedAd(_unlockAnotherButton, "unlock_another_ingredient",
                                            [this] { UnlockAnotherIngredient(); });
        });
    }

    void OnPointerClick(const PointerEvent&) override {
        if (_isTaken)
            return;
        if (_sequence.active())
            return _sequence.Kill();
        contexts().game.isWheelIsOpen(false);
        UnlockIngredient();
    }

private:
    void ShowIngredient() {
        const int32_t id = IngredientService::GetNextIngredientId();
        const auto ingredient = IngredientService::GetIngredientWithId(id);
        // The ingredient on show still counts as locked, so another one follows only if its id is
        // below the highest: with a highest id of 19, id 18 offers the video and id 19 does not.
        const bool hasAnother = ingredient && id < IngredientService::GetMaxIngredientId();
        _unlockAnotherButton->gameObject().SetActive(hasAnother);
        _continueLabel->LocalizeTextKey(hasAnother ? Localization::KeyIngredientWheelDecline
                                                   : Localization::KeyIngredientWheelClose);
        if (!ingredient)
            return;
        _ingredientName->LocalizeTextKey(ingredient->LocalizedName);
        _uiRender->SetIngredient(*ingredient);
    }

    void Spin() {
        constexpr float SpinSeconds = 5, AppearSeconds = 0.3f, PauseSeconds = 0.5f, Dent = -0.1f;
        _bottomCanvasGroup->alpha(0);
        // Switched off as well as transparent, so that nothing in it can be pressed during the
        // spin.
        _bottomCanvasGroup->gameObject().SetActive(false);
        _unlockedCanvasGroup->alpha(0);

        // The strip's pictures repeat after twice its width, and it starts half such a cycle from its rest.
        const float cycle = 2 * _wheelTransform->rect().size().x;
        // The extra half makes up for the offset at the start. With a strip 300 wide the cycle is
        // 600 and ten cycles give 6300; its remainder of 300, less half a cycle, is 0, the resting
        // position.
        const float distance = cycle * (static_cast<float>(_count) + 0.5f);
        const auto scroll = [this, cycle](float travelled) { Scroll(travelled, cycle); };
        // Puts the strip at its start before the first step. No tick sounds, as _ticks is 0
        // already.
        scroll(0);
        _sequence = Tweens::Sequence(this)
                        .Append(Tweens::Value(this, 0.0f, distance, SpinSeconds, scroll).Eased(_spinCurve))
                        .Call([this] { Stop(); })
                        .Append(Tweens::Fade(_unlockedCanvasGroup, 1, AppearSeconds))
                        .Join(Tweens::PunchScale(_unlockedCanvasGroup->transform(), Vector3(Dent), AppearSeconds))
                        .Wait(PauseSeconds)
                        .Call([this] { _bottomCanvasGroup->gameObject().SetActive(true); })
                        .Append(Tweens::Fade(_bottomCanvasGroup, 1, AppearSeconds))
                        .OnKill([this] { ShowFinalState(); });
    }

    void Scroll(float travelled, float cycle) {
        // Climbs from minus half a cycle to plus half and then drops back by a whole one, which
        // does not show because the pictures repeat.
        _wheelTransform->anchoredPosition({0, std::fmod(travelled, cycle) - cycle / 2});
        // Rounding changes the number half way between two pictures: at a distance of 100, on
        // passing 50, 150 and so on. Several passed in one frame make a single sound.
        const long ticks = std::lround(travelled / _tickDistance);
        if (std::exchange(_ticks, ticks) != ticks)
            CreateGameAudio(contexts().audio, _tickSound);
    }

    void Stop() {
        // Reached from the sequence and again from ShowFinalState, but the celebration must play
        // once.
        if (std::exchange(_hasStopped, true))
            return;
        // Set outright, since a spin that was cut short may have left the strip anywhere.
        _wheelTransform->anchoredPosition({});
        _unlockedCanvasGroup->transform().SetParent(_wheelTransform->parent());
        _celebration->Play();
    }

    // A killed tween stays at the value it had reached, so the end values are written here. The
    // scale is among them because the punch may be cut off in mid-dent.
    void ShowFinalState() {
        Stop();
        _unlockedCanvasGroup->alpha(1);
        _unlockedCanvasGroup->transform().localScale(Vector3(1));
        _bottomCanvasGroup->gameObject().SetActive(true);
        _bottomCanvasGroup->alpha(1);
    }

    void UnlockIngredient() {
        // The flag is set before anything else happens, so that closing, which leads to
        // OnDestroyed and SettleUp, cannot give a second ingredient.
        if (!std::exchange(_isTaken, true)) {
            if (IngredientService::GetNextIngredientId() >= 0)
                IngredientService::UnlockIngredient();
            // Runs even if no ingredient was left to unlock, so the wheel does not stay owed.
            PaidWheels::Give(contexts().game);
        }
        Close();
    }

    void UnlockAnotherIngredient() {
        // This wheel's ingredient is given first, so that the new popup finds the following one
        // next in line. What is owed goes from 1 to 0 and back to 1, for the new wheel.
        UnlockIngredient();
        PaidWheels::Owe();
        ViewGameContextExtension::CreateGamePopup(contexts().game, "UnlockWheelPopup", /*isPooled=*/false);
    }

    /// For a wheel that ends before the player has taken its ingredient.
    void SettleUp() {
        if (_isTaken)
            return;
        contexts().game.isWheelIsOpen(false);
        UnlockIngredient();
    }

    Handle<RectTransform> _wheelTransform;
    AnimationCurve _spinCurve;
    Handle<UiLabel> _ingredientName, _continueLabel;
    /// The whole cycles of a spin.
    int32_t _count = 10;
    Handle<UiRenderView> _uiRender;
    Handle<CanvasGroup> _unlockedCanvasGroup, _bottomCanvasGroup;
    Handle<UiButton> _unlockAnotherButton;
    Handle<Celebration> _celebration;
    Resource<AudioClip> _tickSound;
    /// From one picture of the strip to the next.
    float _tickDistance = 1;

    Tween _sequence;
    // The number of the picture that last ticked.
    long _ticks = 0;
    // Each turns true once and is not set back, so an instance serves one wheel.
    bool _hasStopped = false, _isTaken = false;
};

} // namespace Plyfold

REGISTER_SCRIPT(Plyfold::UnlockWheelView);
