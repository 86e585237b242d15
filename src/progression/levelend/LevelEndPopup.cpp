/*
 * Runs the shared course of a popup that ends a level: its parts enter on a timeline, one click
 * pays the bonuses, and the derived class then decides how to leave. Linking clears the two flags
 * that let entering and continuing happen once, so a popup that is linked again starts afresh. The
 * timeline and the wait for an ad hang on the open scope, which ends when the entity is destroyed.
 */
#include "progression/levelend/LevelEndPopup.h"

#include "app/ads/AdService.h"
#include "app/random/RandomService.h"
#include "platform/scene/ScriptFields.h"
#include "progression/bonus/LevelEndBonus.h"
#include "progression/levelend/Celebration.h"
#include "progression/levelend/LevelContinuation.h"
#include "ui/text/Localization.h"

#include <sstream>

void LevelEndPopup::Bind(Fields& fields) {
    BIND(Emoji, Title, Subtitle, ContinueButton);
}

void LevelEndPopup::Link(Contexts& contexts, GameEntity entity) {
    ModalUiPopup::Link(contexts, entity);
    _hasEntered = _hasContinued = false;
}

void LevelEndPopup::OnDestroyed(GameEntity entity) {
    _openScope.Reset();
    ModalUiPopup::OnDestroyed(entity);
}

void LevelEndPopup::Show(Completion onComplete) {
    ModalUiPopup::Show(std::move(onComplete));
    EnterOnce();
}

void LevelEndPopup::Resume(Completion onComplete) {
    ModalUiPopup::Resume(std::move(onComplete));
    EnterOnce();
}

void LevelEndPopup::AddListeners() {
    // Listeners that are added again after the player has continued must not bring the button back
    // to life.
    if (!_hasContinued)
        OnClick(ContinueButton, [this] { ContinueOnce(); });
}

void LevelEndPopup::PlanEntrance() {
    constexpr float EmojiAt = 0.3f, TitleAt = 0.4f, SubtitleAt = 0.5f;
    if (Emoji)
        _entrance.FadeIn(EmojiAt, *Emoji);
    _entrance.Rise(TitleAt, *Title);
    if (Subtitle)
        _entrance.Rise(SubtitleAt, *Subtitle);
}

void LevelEndPopup::ContinueOnce() {
    if (std::exchange(_hasContinued, true))
        return;
    ContinueButton->RemoveClickListener(listenerScope());
    // Bonuses are paid before `Continue`, because that closes the popup and may start the next
    // level.
    for (const Handle<LevelEndBonus>& bonus : gameObject().GetAllInChildren<LevelEndBonus>(Search::All))
        bonus->PayNow();
    Continue();
}

void LevelEndPopup::SetRandomTitle(std::string_view key) {
    std::istringstream list{std::string(contexts().app.localization().value->Item(key))};
    std::vector<std::string> titles;
    // `std::ws` drops the spaces before each title, and empty entries are skipped: "Great, ,Well
    // done" gives "Great" and "Well done". Spaces before a comma stay in the title.
    for (std::string title; std::getline(list >> std::ws, title, ',');)
        if (!title.empty())
            titles.push_back(title);
    Title->Text(titles.empty() ? "" : RandomService::View().Element(titles));
}

void LevelEndPopup::PlanContinueButton(float at, float liveAt) {
    _entrance.Rise(at, *ContinueButton);
    _entrance.Enable(liveAt, ContinueButton);
}

void LevelEndPopup::LeaveAfterInterstitial(const std::string& trigger, std::function<void()> start) {
    AdService::Instance().ShowInterstitial(_openScope, trigger, [this, start = std::move(start)] {
        start();
        Close();
    });
}

void LevelEndPopup::LeaveAfterRatingOrInterstitial(int32_t ratingLevelsEarly, std::function<void()> start) {
    if (!LevelContinuation::OfferRating(contexts(), ratingLevelsEarly))
        return LeaveAfterInterstitial("level_complete", std::move(start));
    // `start` runs while the popup is still open, as it may use the popup's contexts. Closing
    // comes last.
    start();
    Close();
}

void LevelEndPopup::EnterOnce() {
    if (std::exchange(_hasEntered, true))
        return;
    _entrance.Begin(_openScope);
    PlanEntrance();
    if (const Handle<Celebration> celebration = gameObject().GetInChildren<Celebration>())
        celebration->Play();
}
