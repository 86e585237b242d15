/*
 * Shows the result of a stacking level and leads back to normal play. Linking reads the star
 * count, which then sets both the text and the length of the entrance: stars come one after
 * another, followed by the score text, the level progress and the continue button. Either button
 * ends in the same single continue step, which sets the level type back to normal, starts the next
 * level and closes the popup.
 */
#include "app/modals/ModalService.h"
#include "game/level/LevelService.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Console.h"
#include "platform/scene/ScriptFields.h"
#include "platform/tween/Tweens.h"
#include "progression/bonus/BonusCurrencyView.h"
#include "progression/levelend/LevelContinuation.h"
#include "progression/levelend/LevelEndPopup.h"
#include "progression/progressbars/LevelProgressView.h"
#include "ui/audio/AudioRequests.h"
#include "ui/text/Localization.h"
#include "ui/text/TextKey.h"

/// Ends a stacking level with its stars. It leads on to the next normal level, and never to an ad.
class StackingLevelCompletePopupView final : public LevelEndPopup {
    void Bind(Fields& fields) override {
        LevelEndPopup::Bind(fields);
        BIND(_scoreLabel, _claimAdRewardButton, CurrencyReward, _starImages, LevelProgressView, _winTexts, _starSound);
    }

    void Link(Contexts& contexts, GameEntity entity) override {
        LevelEndPopup::Link(contexts, entity);
        LevelProgressView->Setup(contexts);
        SetRandomTitle(Localization::KeyLevelCompleteTitle);
        CurrencyReward->Setup(contexts);
        // Without a score the player still gets one star.
        _stars = contexts.gameState.hasStackingStarScore() ? contexts.gameState.stackingStarScore().Value : 1;
        // Two stars take the second text, at index 1. `at` throws for a count below one or above
        // the number of texts.
        _scoreLabel->LocalizeTextKey(_winTexts.at(_stars - 1));
    }

    void AddListeners() override {
        LevelEndPopup::AddListeners();
        // Both buttons go through `ContinueOnce`, so pressing one after the other still pays and
        // continues once.
        if (_claimAdRewardButton)
            OnClick(_claimAdRewardButton, [this] { ContinueOnce(); });
    }

    void PlanEntrance() override {
        constexpr float StarSeconds = 0.7f, ButtonFadeSeconds = 0.2f;
        LevelEndPopup::PlanEntrance();
        // Every star is shrunk to nothing first, and only the earned ones are planned to grow
        // back, so the rest stay unseen.
        for (const Handle<Transform>& star : _starImages)
            star->localScale({});
        for (int32_t index = 0; index < _stars; ++index)
            PlanStar(index, StarSeconds * static_cast<float>(index));

        // The later parts wait for the stars: with three, they start at 0, 0.7 and 1.4, and the
        // score text follows at 2.1.
        const float scoreAt = StarSeconds * static_cast<float>(_stars), progressAt = scoreAt + Entrance::Slow;
        _entrance.FadeIn(scoreAt, *_scoreLabel);
        _entrance.Call(progressAt, [this] { LevelProgressView->ShowAnimation(); });
        _entrance.Pop(progressAt + Entrance::Slow, *ContinueButton, ButtonFadeSeconds);
    }

    void PlanStar(int32_t index, float at) {
        constexpr float PitchPerStar = 0.25f;
        const Handle<Transform> star = _starImages.at(index);
        _entrance.FadeIn(at, *star, Entrance::Quick);
        _entrance.Play(at, Tweens::Scale(star, 1.0f, Entrance::Slow).Eased(Ease::OutBack));
        _entrance.Call(at, [this, index] {
            // Each star sounds higher than the one before, at pitch 1, 1.25 and 1.5.
            CreateGameAudio(contexts().audio, _starSound).AddPitch(1 + PitchPerStar * static_cast<float>(index));
        });
    }

    void Continue() override {
        // The type changes before `StartNextLevel`, so that call no longer finds a stacking level.
        contexts().game.ReplaceLevelType(LevelType::Normal);
        // The answer is not needed, since the next level starts either way and no ad depends on
        // it.
        LevelContinuation::OfferRating(contexts());
        Console::Log("starting next level");
        ModalService::Instance().CloseAllScreens();
        LevelService::StartNextLevel();
        Close();
    }

    Handle<UiLabel> _scoreLabel;
    /// May be left out. It continues too.
    Handle<UiButtonBase> _claimAdRewardButton;
    Handle<BonusCurrencyView> CurrencyReward;
    std::vector<Handle<Transform>> _starImages;
    Handle<Plyfold::LevelProgressView> LevelProgressView;
    /// For one, two and three stars.
    std::vector<TextKey> _winTexts;
    Resource<AudioClip> _starSound;

    int32_t _stars = 1;
};
REGISTER_SCRIPT(StackingLevelCompletePopupView);
