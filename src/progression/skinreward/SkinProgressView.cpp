/*
 * Moves the player towards an extra skin in a round of Setup, Show and perhaps a choice. Setup
 * settles the skin and stores the raised progress; Show then plays the bar from the old value to
 * the new one. A bar that stops short goes to Complete, and a full one to Offer, whose buttons
 * lead to GetSkin or LoseSkin. A won or declined skin ends through EndChoice, which lets the popup
 * go on. The clicks and the choice's tweens belong to _round, which the next Setup resets.
 */
#include "progression/skinreward/SkinProgressView.h"

#include "app/ads/AdService.h"
#include "app/hosting/HostedGame.h"
#include "app/util/ListExtensions.h"
#include "game/skin/SkinService.h"
#include "model/config/ISkinConfig.h"
#include "platform/core/Numbers.h"
#include "platform/scene/ScriptFields.h"
#include "platform/tween/Tweens.h"
#include "progression/skinreward/SkinChoice.h"
#include "progression/skinreward/SkinIconLook.h"
#include "ui/audio/AudioRequests.h"
#include "ui/text/Localization.h"

REGISTER_SCRIPT(SkinProgressView);

namespace {

constexpr int32_t FullProgress = 100;
constexpr float BarSeconds = 1.5f, ChoiceFadeSeconds = 0.5f;

const Localization& ProgressTexts() {
    return *Contexts::sharedInstance().app.localization().value;
}

/// Skins that were never offered come first, and the one offered last only when no other is left. Empty for none.
std::string ChooseSkinToEarn(GameContext& game) {
    const std::string previous = game.hasSkinProgressPreviousSkin() ? game.skinProgressPreviousSkin().Value : "";
    const SkinService::Skins locked = SkinService::GetLockedSkins(
        SkinUnlockType::Progress, [&](GameEntity skin) { return skin.skinId().Value != previous; });
    for (const auto& skin : locked)
        if (!game.GetEntityWithSkinId(skin->Id).isSkinUnlockable())
            return skin->Id;
    // Skins still in the list here are all marked unlockable, so each had its turn and one is
    // drawn at random.
    return locked.empty() ? previous : ListExtensions::Random(locked)->Id;
}

// Keeps the stored choice, so one skin can fill up over several rounds. A new one is chosen when
// the component is absent, as after Offer, or blank, as after StartProgressAfresh.
GameEntity SkinBeingEarned(GameContext& game) {
    if (!game.hasSkinProgressCurrentSkin() || game.skinProgressCurrentSkin().Value.empty()) {
        const std::string chosen = ChooseSkinToEarn(game);
        if (chosen.empty())
            return nullptr;
        game.ReplaceSkinProgressCurrentSkin(chosen);
    }
    return game.GetEntityWithSkinId(game.skinProgressCurrentSkin().Value);
}

void StartProgressAfresh(GameContext& game) {
    game.ReplaceSkinProgressCurrentSkin("");
    game.ReplaceSkinProgress(0);
}

void SwellElastically(Transform& target, Lifetime owner) {
    constexpr float Swollen = 1.1f, Seconds = 1;
    Tweens::Scale(target, Swollen, Seconds).Eased(Ease::OutElastic).OwnedBy(owner);
}

} // namespace

void SkinProgressView::Setup(Contexts& contexts) {
    GameContext& game = contexts.game;
    _contexts = &contexts;
    // Ends the previous round first, so its clicks, fades and a late video answer cannot reach the
    // view that is now set up anew.
    _round.Reset();
    _progressTween.Kill();
    _currentSkin = SkinBeingEarned(game);
    // With no skin to earn, the method leaves before any progress is stored.
    gameObject().SetActive(static_cast<bool>(_currentSkin));
    if (!_currentSkin)
        return;

    const SkinData& record = *_currentSkin.skinData().Value;
    ShowSkinIconLook(*Icon, SkinIconLook::Locked);
    Icon->sprite(record.ProgressIconOverride ? record.ProgressIconOverride : record.Icon);
    // SwellElastically leaves its targets at 1.1, so a view that is used again has to be brought
    // back to size.
    for (Transform* swollen : {&Icon->transform(), &ProgressText->transform(), ImageGroup.get()})
        swollen->localScale(Vector3(1));
    ProgressTextCanvasGroup->alpha(1);
    GetSkinButton->AddClickListener(_round, [this] { GetSkin(); });
    LoseSkinButton->AddClickListener(_round, [this] { LoseSkin(); });

    const ISkinConfig& config = contexts.config.skin();
    const int32_t step = RandomService::Game().Int(config.MinProgress(), config.MaxProgress());
    _oldProgress = game.hasSkinProgress() ? game.skinProgress().Value : 0;
    // A stored 90 and a step of 15 are cut to 100, so the test for exactly FullProgress in Show
    // holds. The saturating sum cannot overflow before the cut.
    _newProgress = std::min(FullProgress, SaturatingAdd(_oldProgress, step));
    // Stored before the bar plays, so a popup that closes early does not lose the step.
    game.ReplaceSkinProgress(_newProgress);
}

void SkinProgressView::Show(float delay, std::function<void()> onComplete) {
    _onComplete = std::move(onComplete);
    // The callback still has to run, or the popup would wait for a bar that never plays.
    if (!_currentSkin)
        return Complete();
    for (const Handle<Image>& part : {Frame, Icon, Fill})
        part->gameObject().SetActive(true);
    Flare->SetActive(false);
    ShowOnComplete->gameObject().SetActive(false);
    ShowOnComplete->alpha(0);
    _progressTween.Complete();

    const float from = static_cast<float>(_oldProgress), to = static_cast<float>(_newProgress);
    ShowProgress(from);
    // Owned by the view and not by _round, which is why Setup kills it separately.
    _progressTween = Tweens::Value(this, from, to, BarSeconds, [this](float percent) { ShowProgress(percent); })
                         .Delayed(delay)
                         .OnComplete([this] { _newProgress == FullProgress ? Offer() : Complete(); });
}

void SkinProgressView::Bind(Fields& fields) {
    BIND(Fill, Icon, Frame, Flare, ImageGroup, ProgressText, ButtonLabel);
    BIND(ShowOnComplete, ProgressTextCanvasGroup, GetSkinButton, LoseSkinButton);
}

void SkinProgressView::ShowProgress(float percent) {
    ProgressText->Text(ProgressTexts().SkinProgressProgressLabel(std::to_string(std::lround(percent))));
    Fill->fillAmount(percent / FullProgress);
}

void SkinProgressView::Offer() {
    const SkinData& record = *_currentSkin.skinData().Value;
    CreateGameAudio(_contexts->audio, _contexts->config.skin().SkinFull());
    // Replaces the ProgressIconOverride, if the bar showed one, with the skin's own icon.
    Icon->sprite(record.Icon);
    ShowSkinIconLook(*Icon, SkinIconLook::Unlocked);
    SwellElastically(*ImageGroup, _round);

    AllowChoice(true);
    ShowOnComplete->gameObject().SetActive(true);
    Tweens::Fade(ShowOnComplete, 1, ChoiceFadeSeconds).OwnedBy(_round);
    ButtonLabel->text(ProgressTexts().SkinProgressGetSkinButton(ProgressTexts().Item(record.LocalizedName)));

    // The skin counts as offered from here on, whatever the player answers, so ChooseSkinToEarn
    // passes over it while others are locked. _currentSkin still holds the entity for the buttons.
    _contexts->game.ReplaceSkinProgressPreviousSkin(record.Id);
    _contexts->game.RemoveSkinProgressCurrentSkin();
}

void SkinProgressView::GetSkin() {
    AllowChoice(false);
    const std::function<void(bool)> showAnswer =
        Guarded(_round, [this](bool earned) { earned ? ShowWon() : AllowChoice(true); });
    // The skin is owed even when the popup has gone.
    const auto answer = [skin = _currentSkin, showAnswer](bool earned) mutable {
        if (earned) {
            skin.isSkinUnlocked(true);
            SelectSkin(skin);
        }
        showAnswer(earned);
    };
    // Both callbacks end in showAnswer, and an answer of false makes the two buttons usable again.
    AdService::Instance().ShowRewardedVideo(HostedGame::scope(), "get_extra_skin", answer,
                                            [showAnswer] { showAnswer(false); });
    // Does not wait for the answer: progress is back at 0 even if the video is not earned. A
    // second try still works, since it uses _currentSkin and not the stored id.
    StartProgressAfresh(_contexts->game);
}

void SkinProgressView::ShowWon() {
    EndChoice();
    SwellElastically(ProgressText->transform(), _round);
    SwellElastically(Icon->transform(), _round);
    Flare->SetActive(true);
    ProgressText->Text(ProgressTexts().SkinProgressUnlockedLabel());
}

void SkinProgressView::LoseSkin() {
    AllowChoice(false);
    // The text changes at 0.5 s, while the label is invisible, and is fully back at 1 s.
    Tweens::Sequence(_round)
        .Append(Tweens::Fade(ProgressTextCanvasGroup, 0, ChoiceFadeSeconds))
        .Call([this] { ProgressText->Text(ProgressTexts().SkinProgressLostLabel()); })
        .Append(Tweens::Fade(ProgressTextCanvasGroup, 1, ChoiceFadeSeconds));
    EndChoice();
    // This lets SkinSelectionProgressUnlockView offer the skin for a video, and puts it behind
    // skins without the flag in ChooseSkinToEarn.
    _currentSkin.isSkinUnlockable(true);
    StartProgressAfresh(_contexts->game);
}

void SkinProgressView::AllowChoice(bool allow) {
    GetSkinButton->IsInteractable = LoseSkinButton->IsInteractable = allow;
}

void SkinProgressView::EndChoice() {
    Tweens::Fade(ShowOnComplete, 0, ChoiceFadeSeconds).OwnedBy(_round).OnComplete([this] {
        ShowOnComplete->gameObject().SetActive(false);
        Complete();
    });
}

void SkinProgressView::Complete() {
    // Emptied before the call, so the callback runs once at most, and may itself call Show with a
    // new one.
    if (const auto onComplete = std::exchange(_onComplete, nullptr))
        onComplete();
}
