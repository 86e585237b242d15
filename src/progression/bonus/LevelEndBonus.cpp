/*
 * Shows the coins of a level's end and settles them, either plain or multiplied after a rewarded
 * video. `Setup` marks them as owed; whichever payment comes first calls `ClosePayment`, after
 * which the others find nothing owed. `PayNow` pays early and leaves the report to `PayAndReport`,
 * which also pays what is still owed when the game is destroyed. The static methods cover a win
 * that no view has shown, at tear-down or at the next start.
 */
#include "progression/bonus/LevelEndBonus.h"

#include "app/tracking/TrackingService.h"
#include "app/util/IntExtensions.h"
#include "app/views/EngineView.h"
#include "game/level/LevelService.h"
#include "model/config/ICurrencyConfig.h"
#include "model/config/ILevelConfig.h"
#include "platform/canvas/LayoutElement.h"
#include "platform/core/Console.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/ScriptFields.h"
#include "platform/tween/Tweens.h"
#include "progression/currency/GameContextCurrencyExtensions.h"
#include "ui/audio/AudioRequests.h"
#include "ui/text/Localization.h"
#include "ui/widgets/AdServiceUiButtonExtension.h"

void LevelEndBonus::Setup(Contexts& contexts) {
    // The button's listener and the video's callback are bound to `_unpaid`, so those of an
    // earlier `Setup` are let go before new ones are added.
    _unpaid.Reset();
    _isOwed = true;
    _subscriptions.Clear();
    _subscriptions.ListenTo<IGameDestroyedListener>(gameObject().GetInParent<EngineView>()->LinkedEntity(), this);
    _bonusButton->AddClickListener(_unpaid, [this] { GetBonusRewardedCurrency(); });
    _bonusButton->IsInteractable = true;
    _bonusButton->gameObject().SetActive(true);

    if (contexts.game.hasLevelEndCurrency())
        _currency = contexts.game.levelEndCurrency().Value;
    _win = WinOf(contexts.game);
    // A count still running from the last use would write over the new amount.
    _counting.Kill();
    ShowAmount(_currency);
    _bonusCurrencyWithRewarded->Text(std::to_string(MultipliedCurrency()));
    _multiplierLabel->Text(contexts.app.localization().value->CurrencyMultiplier(
        std::to_string(contexts.config.currency().CurrencyMultiplier())));
    // Comes last, so that a view can replace the texts set above, and `DecideOffer` can set the
    // currency to 0.
    Prepare(contexts);
}

void LevelEndBonus::PlanReveal(Entrance& entrance, float at) {
    entrance.Pop(at, *this);
    entrance.Play(at, Tweens::Progress(this, Entrance::Slow, [this](float t) {
                      // Counts up from 0: 250 coins show 125 at t = 0.5. A double holds every
                      // 32-bit amount exactly, which a float does not.
                      ShowAmount(RoundToInt(static_cast<double>(_currency) * t));
                  }));
    entrance.Call(at, [this] {
        // Asked when the moment comes, not when it is planned, since the view may have been closed
        // by then.
        if (isActiveAndEnabled() && _currency > 0 && _revealSound)
            CreateGameAudio(Contexts::sharedInstance().audio, _revealSound);
    });
}

void LevelEndBonus::Bind(Fields& fields) {
    BIND(_bonusButton, _bonusCurrency, _multiplierLabel, _bonusCurrencyWithRewarded, _stackScreen, _revealSound);
}

void LevelEndBonus::OnDestroyed(GameEntity) {
    PayAndReport();
}

void LevelEndBonus::PayNow() {
    if (!CanPayPlain())
        return;
    GameContext& game = Contexts::sharedInstance().game;
    // Fixed now for the later report: 1000 held and 50 owed give 1050, whatever is earned or spent
    // in between. The subscription is kept, so the game's end still brings that report.
    _unreportedBalance = SaturatingAdd(game.currency().Value, _currency);
    Collect(_currency);
    ClosePayment();
}

bool LevelEndBonus::CanPayPlain() const {
    GameContext& game = Contexts::sharedInstance().game;
    // While a game is torn down its currency entity may already be gone; the coins then stay owed.
    return _isOwed && game.hasCurrency() && !game.currencyEntity().isDestroyed();
}

void LevelEndBonus::PayAndReport() {
    GameContext& game = Contexts::sharedInstance().game;
    // The exchange empties the field, so a second call does not report the same payment again.
    if (const std::optional<int32_t> balance = std::exchange(_unreportedBalance, std::nullopt)) {
        _subscriptions.Clear();
        Report(game, _currency, *balance, DetailsPrefix());
    }
    if (!CanPayPlain())
        return;
    Collect(_currency);
    Settle(_currency);
}

void LevelEndBonus::PayOwedAtTearDown(GameContext& game) {
    // A challenge pays its own reward, and no bonus view shows this amount for it.
    const int64_t win = game.isLevelComplete() && !LevelService::IsPlaying(LevelType::Challenge) ? WinOf(game) : -1;
    bool isShown = false;
    // A popup covered by another is inactive but still open.
    for (const Handle<LevelEndBonus>& bonus : Scenes::FindAll<LevelEndBonus>(Search::All)) {
        // Every view settles its own debt, even one left from an earlier win; the comparison only
        // finds out whether one of them stands for the present win.
        bonus->PayAndReport();
        isShown = isShown || (win >= 0 && bonus->_win == win);
    }
    // A win of -1 also stands for a missing level-end currency, so the value read below exists.
    if (win < 0 || isShown)
        return;
    PayPlainForWin(game, game.levelEndCurrency().Value, game.hasCurrentLevel() ? game.currentLevel().Value : 0);
}

void LevelEndBonus::PayOwedAtStart(GameContext& game) {
    if (const std::optional<LevelService::OwedCoins> owed = LevelService::CoinsOwed())
        PayPlainForWin(game, owed->amount, owed->level);
}

void LevelEndBonus::PayPlainForWin(GameContext& game, int32_t plain, int32_t level) {
    GameContextCurrencyExtensions::CollectCurrency(game, plain).AddCurrencyPaysWin(LevelService::WinSaveWithItsCoins());
    // Told as the bonus view of the popup that the win opens as a rule would have told it.
    const bool isTwoButtonPopup =
        LevelService::IsPlaying(LevelType::Normal) && Contexts::sharedInstance().config.level().DoubleCtaOnLevelEnd();
    Report(plain, SaturatingAdd(game.currency().Value, plain),
           isTwoButtonPopup ? TwoButtonDetailsPrefix : PlainDetailsPrefix, level);
}

int64_t LevelEndBonus::WinOf(GameContext& game) {
    // The creation index tells two wins apart even when they bring the same amount; -1 means none.
    return game.hasLevelEndCurrency() ? game.levelEndCurrencyEntity().creationIndex() : -1;
}

void LevelEndBonus::GetBonusRewardedCurrency() {
    // No failure callback is given: without a completed video the coins stay owed, and can still
    // be paid plain.
    AdServiceUiButtonExtension::ShowRewardedVideo(_bonusButton, _unpaid, "bonus_currency_level_complete",
                                                  [this] { GetBonusCurrency(); });
}

Tween LevelEndBonus::Beckon() {
    constexpr float Swollen = 1.1f, Seconds = 0.5f;
    Transform& label = _multiplierLabel->transform();
    label.localScale(Vector3(1));
    return Tweens::Sequence(this)
        .Append(Tweens::Scale(label, Swollen, Seconds))
        .Append(Tweens::Scale(label, 1.0f, Seconds))
        .Looped();
}

bool LevelEndBonus::DecideOffer(Contexts& contexts) {
    const bool failed = contexts.game.isLevelFailed();
    if (const Handle<LayoutElement> layout = gameObject().Get<LayoutElement>())
        layout->ignoreLayout(failed);
    if (failed) {
        // The view still counts as owing, but a later payment then collects 0.
        _currency = 0;
        return false;
    }
    if (contexts.game.hasLevelEndCurrency())
        Console::Log("level end currency: {}, currency set to: {}", contexts.game.levelEndCurrency().Value, _currency);
    const ICurrencyConfig& config = contexts.config.currency();
    return IntExtensions::IsInIntervalSequence(LevelService::CompletedLevels(),
                                               SaturatingSubtract(config.CurrencyMultiplierLevelStart(), 1),
                                               config.CurrencyMultiplierLevelInterval());
}

void LevelEndBonus::GetBonusCurrency() {
    // The multiplied sum takes the place of the plain one: 50 coins at a multiplier of 3 pay 150
    // in all, not 200.
    const int32_t paid = MultipliedCurrency();
    Collect(paid, Vector2(_bonusButton->transform().position()));
    Settle(paid);
    _bonusButton->gameObject().SetActive(false);
    CountUpTo(paid);
    OnClaimed();
}

void LevelEndBonus::CountUpTo(int32_t amount) {
    // Starts from what is on show, so a click in the middle of the first count causes no jump.
    // From 50 to 150, the half-way value is 100.
    const int32_t from = _shownAmount;
    _counting = Tweens::Progress(this, Entrance::Slow, [this, from, amount](float t) {
        ShowAmount(RoundToInt(from + (static_cast<double>(amount) - from) * t));
    });
}

void LevelEndBonus::Settle(int32_t paid) {
    GameContext& game = Contexts::sharedInstance().game;
    ClosePayment();
    _subscriptions.Clear();
    // The report names the plain amount even after a multiplied payment: 50 coins tripled on a
    // balance of 1000 are told as 50 received and a balance of 1150.
    Report(game, _currency, SaturatingAdd(game.currency().Value, paid), DetailsPrefix());
}

void LevelEndBonus::ClosePayment() {
    _isOwed = false;
    _unpaid.Reset();
}

void LevelEndBonus::Collect(int32_t amount, std::optional<Vector2> from) {
    GameContext& game = Contexts::sharedInstance().game;
    GameEntity pickup = from ? GameContextCurrencyExtensions::CollectCurrencyAt(game, *from, amount)
                             : GameContextCurrencyExtensions::CollectCurrency(game, amount);
    // A view left from an earlier win, whose level has been counted since, pays only its coins.
    if (_win >= 0 && _win == WinOf(game))
        pickup.AddCurrencyPaysWin(LevelService::WinSaveWithItsCoins());
}

void LevelEndBonus::Report(GameContext& game, int32_t plain, int32_t balance, const char* detailsPrefix) {
    Report(plain, balance, detailsPrefix, game.hasCurrentLevel() ? game.currentLevel().Value : 0);
}

void LevelEndBonus::Report(int32_t plain, int32_t balance, const char* detailsPrefix, int32_t level) {
    TrackingService::Instance().TrackCurrencyReceived("level_end", plain, balance,
                                                      fmt::format("{}{}", detailsPrefix, level), "SoftCurrency");
}

int32_t LevelEndBonus::MultipliedCurrency() const {
    // Multiplied in 64 bits, where 2000000000 * 2 does not overflow, and only then brought back
    // into the 32-bit range.
    return Saturate(int64_t{_currency} * Contexts::sharedInstance().config.currency().CurrencyMultiplier());
}

void LevelEndBonus::ShowAmount(int32_t amount) {
    // Remembered for `CountUpTo`, which goes on from here.
    _shownAmount = amount;
    _bonusCurrency->Text(fmt::format("{}{}", _stackScreen ? "" : "+", amount));
}
