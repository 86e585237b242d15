// The game's two level-complete popups. The level configuration's `DoubleCtaOnLevelEnd` chooses between them.
#include "app/hosting/HostedGame.h"
#include "game/level/LevelService.h"
#include "platform/scene/ScriptFields.h"
#include "progression/bonus/CustomBonusCurrency1CtaView.h"
#include "progression/currency/CurrencyUiView.h"
#include "progression/extrabutton/LevelCompleteButtons.h"
#include "progression/levelend/LevelContinuation.h"
#include "progression/levelend/LevelEndPopup.h"
#include "progression/progressbars/IngredientUnlockProgressView.h"
#include "progression/progressbars/LevelProgressView.h"
#include "ui/text/Localization.h"

/// What both show: the level's coins, and the way to the next milestones.
template <class Bonus>
class PlyfoldLevelCompletePopup : public LevelEndPopup {
protected:
    // Seconds on the entrance timeline. The ingredient bar takes 0.3 to fade in and 0.5 to fill,
    // so it starts at 1.6 and is done at 2.4, shortly before the buttons come at 2.6.
    static constexpr float BonusAt = 1, LevelProgressAt = 1.2f, IngredientProgressAt = 1.6f, ButtonsAt = 2.6f;
    static constexpr float FadeScreenSeconds = 0.9f;

    void Bind(Fields& fields) override {
        LevelEndPopup::Bind(fields);
        BIND(CurrencyUiView, CustomBonusCurrencyView, LevelProgressView, IngredientUnlockProgressView);
    }

    void Link(Contexts& contexts, GameEntity entity) override {
        LevelEndPopup::Link(contexts, entity);
        SetRandomTitle(Localization::KeyLevelCompleteTitle);
        CustomBonusCurrencyView->Setup(contexts);
        // A stacking level shows no bonus here. The object is switched on as well as off, so a
        // popup that is linked again after such a level gets its bonus back.
        CustomBonusCurrencyView->gameObject().SetActive(!LevelService::IsPlaying(LevelType::Stack));
        // Both progress views keep the contexts that they get here and read them in
        // `ShowAnimation`, so they must be set up before the entrance reaches its calls.
        LevelProgressView->Setup(contexts);
        IngredientUnlockProgressView->Setup(contexts);
    }

    void PlanEntrance() override {
        LevelEndPopup::PlanEntrance();
        // This is not put on the timeline: it is called as soon as the entrance is planned.
        CurrencyUiView->Show(0, 0);
        _entrance.Call(LevelProgressAt, [this] { LevelProgressView->ShowAnimation(); });
        _entrance.Call(IngredientProgressAt, [this] { IngredientUnlockProgressView->ShowAnimation(); });
    }

    // Offers the rating popup, or else an interstitial, and then starts what is next. It is final,
    // so both popups leave in the same way.
    void Continue() final {
        LeaveAfterRatingOrInterstitial(0, [this] {
            // The screens matter only before a challenge or a stacking level, which is requested
            // 0.9 seconds after its screen opens. This popup closes in the meantime, and a normal
            // level starts without any fade.
            LevelContinuation::StartNext(contexts(), {.challengeScreen = HostedGame::Name() + " ChallengeFadeScreen",
                                                      .stackingScreen = "Plyfold StackingFadeScreen",
                                                      .seconds = FadeScreenSeconds});
        });
    }

    // The leading `::` reaches the type, which the member of the same name hides inside the class.
    Handle<::CurrencyUiView> CurrencyUiView;
    Handle<Bonus> CustomBonusCurrencyView;
    Handle<Plyfold::LevelProgressView> LevelProgressView;
    Handle<Plyfold::IngredientUnlockProgressView> IngredientUnlockProgressView;
};

/// "Continue" and one extra button.
class PlyfoldLevelCompletePopupView final : public PlyfoldLevelCompletePopup<LevelEndBonus> {
    void Bind(Fields& fields) override {
        PlyfoldLevelCompletePopup::Bind(fields);
        BIND(LevelCompleteButtons);
    }

    void Link(Contexts& contexts, GameEntity entity) override {
        PlyfoldLevelCompletePopup::Link(contexts, entity);
        LevelCompleteButtons->Setup();
    }

    void PlanEntrance() override {
        PlyfoldLevelCompletePopup::PlanEntrance();
        CustomBonusCurrencyView->PlanReveal(_entrance, BonusAt);
        _entrance.Rise(ButtonsAt, *LevelCompleteButtons, Entrance::Quick);
        // The continue button answers from the moment the extra button starts to rise, so a click
        // cannot cut off the bonus and progress steps planned before it.
        _entrance.Enable(ButtonsAt, ContinueButton);
    }

    Handle<::LevelCompleteButtons> LevelCompleteButtons;
};
REGISTER_SCRIPT(PlyfoldLevelCompletePopupView);

/// "Continue" alone; now and then the bonus takes its place.
class PlyfoldLevelComplete1CtaPopupView final : public PlyfoldLevelCompletePopup<CustomBonusCurrency1CtaView> {
    void PlanEntrance() override {
        PlyfoldLevelCompletePopup::PlanEntrance();
        // Called while the entrance is being planned, so this bonus does not wait for `BonusAt` as
        // the one in the other popup does.
        CustomBonusCurrencyView->ShowAnimation();
        PlanContinueButton(ButtonsAt, ButtonsAt);
    }
};
REGISTER_SCRIPT(PlyfoldLevelComplete1CtaPopupView);
