#pragma once

#include "progression/levelend/Entrance.h"
#include "ui/presenters/ModalUiPopup.h"
#include "ui/widgets/UiLabel.h"

/// Base of the popups that end a level. Their parts appear on a timeline, and their continue button acts once for
/// each opening. A `Celebration` anywhere in the template plays as they open.
class LevelEndPopup : public ModalUiPopup {
public:
    /// `Emoji` and `Subtitle` may be left out.
    Handle<RectTransform> Emoji;
    Handle<UiLabel> Title, Subtitle;
    Handle<UiButtonBase> ContinueButton;

    void Bind(Fields& fields) override;
    void Link(Contexts& contexts, GameEntity entity) override;
    void OnDestroyed(GameEntity entity) override;
    void Show(Completion onComplete) override;
    void Resume(Completion onComplete) override;
    void AddListeners() override;

protected:
    /// Plans the heading. An override calls its base's first, and adds the rest.
    virtual void PlanEntrance();
    /// What the button does. It must end by closing the popup.
    virtual void Continue() = 0;

    /// For any other button that means "continue".
    void ContinueOnce();
    /// Draws the title from the comma-separated list under that text key.
    void SetRandomTitle(std::string_view key);
    /// Lets the continue button rise `at` that time, and answer from `liveAt` on.
    void PlanContinueButton(float at, float liveAt);

    /// Shows an interstitial if one is due; then, unless the popup has closed meanwhile, runs `start` and closes it.
    void LeaveAfterInterstitial(const std::string& trigger, std::function<void()> start);
    /// The same after a win, where the rating popup takes the ad's place when it is due.
    void LeaveAfterRatingOrInterstitial(int32_t ratingLevelsEarly, std::function<void()> start);

    /// Ends as the popup begins to close, a little before `linkScope()`.
    Lifetime openScope() const { return _openScope; }

    Entrance _entrance;

private:
    /// One that opens while another closes is resumed without having been shown.
    void EnterOnce();

    Scope _openScope;
    bool _hasEntered = false, _hasContinued = false;
};
