/*
 * Takes one chest from closed to open. `Setup` puts it back to closed; a click then runs the
 * stored action directly or, after `EnableRewarded`, only by way of the video button. `Open` lets
 * the contents grow into view, while `SetSkinReward` and `SetCoins` decide what they are.
 */
#include "progression/chests/ChestContentView.h"

#include "app/tracking/TrackingService.h"
#include "platform/core/Numbers.h"
#include "platform/scene/ScriptFields.h"
#include "platform/tween/Tweens.h"
#include "progression/currency/GameContextCurrencyExtensions.h"
#include "progression/unlock/FlareView.h"
#include "ui/widgets/AdServiceUiButtonExtension.h"

REGISTER_SCRIPT(ChestContentView);

namespace {

/// What is inside waits for the chest to stand upright.
constexpr float ContentDelay = 0.2f;

} // namespace

void ChestContentView::Setup(int32_t index) {
    _chestIndex = index;
    Inside->localScale({});
    // A flare still spinning from an earlier skin reward is stopped here, since `SetSkinReward`
    // starts a new spin each time.
    _flareLoop.Kill();
    Flare->raycastTarget(false);
    Flare->gameObject().SetActive(false);
    SkinRewardView->SetActive(false);
    CoinReward->SetActive(false);
    RewardedButton->gameObject().SetActive(false);
    RewardedButton->IsInteractable = true;
    // Without this, a second `Setup` would leave two listeners, and one click would ask for the
    // video twice.
    RewardedButton->RemoveAllClickListeners();
    RewardedButton->AddClickListener(this, [this] { TriggerRewardedOpen(); });
    _isClickable = true;
    _isOpen = false;
}

void ChestContentView::EnableRewarded() {
    // A chest that is already open gets no button. In either case a click on the chest itself no
    // longer counts.
    RewardedButton->gameObject().SetActive(!_isOpen);
    _isClickable = false;
}

void ChestContentView::Open() {
    constexpr float SwellSeconds = 0.5f, HopHeight = 80, HopSeconds = 0.2f;
    _isOpen = true;
    // The contents grow from 0.2 to 0.7 seconds, rise until 0.4 and are down again at 0.6.
    Tweens::Sequence(this)
        .Insert(ContentDelay, Tweens::Scale(Inside, 1.0f, SwellSeconds))
        .Insert(ContentDelay, Tweens::AnchoredMoveY(Inside, HopHeight, HopSeconds))
        .Insert(ContentDelay + HopSeconds, Tweens::AnchoredMoveY(Inside, 0, HopSeconds).Eased(Ease::InQuad));
}

void ChestContentView::SetSkinReward(Resource<Sprite> icon) {
    constexpr float FadeSeconds = 0.3f;
    Flare->gameObject().SetActive(true);
    // The fade waits for `ContentDelay`, so the flare must be made clear now or it could be seen
    // before its fade begins.
    Flare->alpha(0);
    Tweens::Fade(Flare, 1, FadeSeconds).Delayed(ContentDelay);
    _flareLoop = FlareView::Spin(Flare->transform());
    SkinRewardView->SetActive(true);
    SkinRewardView->SetIcon(std::move(icon));
}

void ChestContentView::SetCoins(int32_t coins) {
    CoinReward->SetActive(true);
    CoinReward->SetCoins(coins);
    GameContext& game = Contexts::sharedInstance().game;
    // The report goes out before the coins are collected, so they are added to the balance by
    // hand: 100 and a chest of 20 report 120. Chests are counted from 1 here, so index 0 is
    // "chest_1".
    TrackingService::Instance().TrackCurrencyReceived("chest", coins, SaturatingAdd(coins, game.currency().Value),
                                                      fmt::format("chest_{}", _chestIndex + 1), "SoftCurrency");
    GameContextCurrencyExtensions::CollectCurrencyAt(game, Vector2(transform().position()), coins);
}

void ChestContentView::OnPointerClick(const PointerEvent&) {
    if (_isClickable)
        RunClickAction();
}

void ChestContentView::Bind(Fields& fields) {
    BIND(Flare, SkinRewardView, CoinReward, RewardedButton, Inside);
}

void ChestContentView::TriggerRewardedOpen() {
    // The video leads to the same action as a direct click, which is handed over as the callback.
    AdServiceUiButtonExtension::ShowRewardedVideo(RewardedButton, this, "chest_open", [this] { RunClickAction(); });
}

// An empty action does nothing. The copy that is tested is also the one called, and it lives until
// the call returns, even if `_onClick` is cleared meanwhile.
void ChestContentView::RunClickAction() {
    // A copy, since the action removes itself.
    if (const std::function<void()> action = _onClick)
        action();
}
