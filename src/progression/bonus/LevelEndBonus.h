#pragma once

// The coins of a won level are paid by the view that shows them, exactly once for each `Setup`: multiplied when the
// player watches a video for them, or else plain as the player continues, or when the popup that holds the view closes
// some other way or the game is torn down under it. A popup that is only covered by another has not closed.
#include "platform/audio/AudioClip.h"
#include "progression/levelend/Entrance.h"
#include "ui/widgets/UiButton.h"

/// Base of the three bonus views.
class LevelEndBonus : public Script, public IGameDestroyedListener {
public:
    /// Call it from the `Link` of the popup.
    void Setup(Contexts& contexts);
    /// Lets the amount pop up at that time, and run up from nothing.
    void PlanReveal(Entrance& entrance, float at);

    void Bind(Fields& fields) override;
    void OnDestroyed(GameEntity popup) override;
    /// Pays the plain amount now, unless the coins are paid already. The popup calls it as the player continues, when
    /// an ad or the rating popup may still come before the next level. They are reported as the popup closes, as coins
    /// paid on closing are, and so name the level that is on the table then.
    void PayNow();
    /// For a game torn down after a win, which stores the win: its coins are paid and reported as well, by the views
    /// set up for it, or plainly when no popup has shown them yet.
    static void PayOwedAtTearDown(GameContext& game);
    /// For a start after a kill that came between a win's first save and the payment of its level's coins: pays and
    /// reports them as a quit at that moment would have.
    static void PayOwedAtStart(GameContext& game);

protected:
    /// Brings the view's own parts into their first state. The amount and the texts are set already.
    virtual void Prepare(Contexts& contexts) = 0;
    /// The bonus button's click.
    virtual void GetBonusRewardedCurrency();
    virtual void OnClaimed() {}
    /// Starts the motion that draws the eye to the offer, which runs while the view is enabled.
    virtual Tween Beckon();
    /// What the reports put before the level's number: the two-button popup's view leaves out the "_".
    static constexpr const char* PlainDetailsPrefix = "lvl_";
    static constexpr const char* TwoButtonDetailsPrefix = "lvl";
    virtual const char* DetailsPrefix() const { return PlainDetailsPrefix; }

    /// For the views that bring their own offer: whether this level has one. A failed level pays nothing, and the view
    /// gives up its room in the layout.
    bool DecideOffer(Contexts& contexts);

    Handle<UiButton> _bonusButton;
    Handle<UiLabel> _multiplierLabel;

private:
    void OnEnabled() override { _beckoning = Beckon().Ambient(); }
    void OnDisabled() override { _beckoning.Kill(); }

    void GetBonusCurrency();
    /// Whether plain coins are owed, and the balance is there to take them. The game's tear-down has paid what was
    /// owed while the balance stood; past it the balance goes too, or is gone already, and no pass is left to collect
    /// a pickup, so none must be made or reported.
    bool CanPayPlain() const;
    /// Pays the plain amount if it is owed, and reports what is paid and not reported yet.
    void PayAndReport();
    /// Reports the plain amount whatever is `paid`, and leaves nothing more to pay.
    void Settle(int32_t paid);
    /// Leaves nothing more to pay, and no way to claim the video.
    void ClosePayment();
    /// Pays `amount` for the win, which is saved in the pass that adds it to the balance: a kill leaves neither or
    /// both.
    void Collect(int32_t amount, std::optional<Vector2> from = std::nullopt);
    /// Pays and reports the plain coins of a win that no view has shown, naming the level `level` on the table.
    static void PayPlainForWin(GameContext& game, int32_t plain, int32_t level);
    static void Report(GameContext& game, int32_t plain, int32_t balance, const char* detailsPrefix);
    static void Report(int32_t plain, int32_t balance, const char* detailsPrefix, int32_t level);
    static int64_t WinOf(GameContext& game);
    int32_t MultipliedCurrency() const;
    /// Runs the label up from what it shows, so that it ends on what a claim paid.
    void CountUpTo(int32_t amount);
    void ShowAmount(int32_t amount);

    Handle<UiLabel> _bonusCurrency, _bonusCurrencyWithRewarded;
    /// Shows the amount without a plus sign.
    bool _stackScreen = false;
    Resource<AudioClip> _revealSound;

    int32_t _currency = 0, _shownAmount = 0;
    bool _isOwed = false;
    /// The balance to report for plain coins paid as the player continued, until the popup closes.
    std::optional<int32_t> _unreportedBalance;
    /// The win whose coins this view was last set up to pay, told apart by the holder of its amount.
    int64_t _win = -1;
    /// Both last from `Setup` until the coins are paid and reported.
    Subscriptions _subscriptions;
    Scope _unpaid;
    Tween _beckoning, _counting;
};
