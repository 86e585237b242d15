#include "services/testads/TestAdViews.h"

#include "platform/core/Numbers.h"
#include "platform/scene/ScriptFields.h"
#include "platform/vendors/AdMediationClient.h"
#include "ui/presenters/GoBackList.h"
#include "ui/text/Localization.h"

#include <fmt/ranges.h>

REGISTER_SCRIPT(TestAdCard);
REGISTER_SCRIPT(TestAdBanner);
REGISTER_SCRIPT(TestAdDebugger);

namespace {

/// The back key closes it too, and so never reaches the game below.
void CloseBy(Lifetime view, UiButtonBase& button, const std::function<void()>& close) {
    button.AddClickListener(view, close);
    GoBackList::Add(view, close);
}

} // namespace

void TestAdCard::Bind(Fields& fields) {
    BIND(_close, _poster, _rewardFill, _rewardLabel, _reward);
}

void TestAdCard::Show(AdKind kind) {
    CloseBy(this, *_close, [] { AdMediationClient::Instance().CloseAd(); });
    _poster->OnPointerClicked.Add(this, [] { AdMediationClient::Instance().ClickAd(); });
    _reward->gameObject().SetActive(kind == AdKind::Rewarded);
    OnFrame();
}

void TestAdCard::OnFrame() {
    const double secondsLeft = AdMediationClient::Instance().secondsUntilReward();
    const Localization& texts = *Contexts::sharedInstance().app.localization().value;
    _rewardFill->fillAmount(static_cast<float>(1 - secondsLeft / AdMediationClient::RewardSeconds));
    _rewardLabel->Text(secondsLeft > 0 ? texts.TestAdRewardIn(std::to_string(CeilToInt(secondsLeft))) : texts.TestAdRewardEarned());
}

void TestAdBanner::Bind(Fields& fields) {
    BIND(_ground, _groundPivot);
}

void TestAdBanner::Show(BannerPlacement placement, Color background) {
    const bool atTop = placement == BannerPlacement::TopCenter;
    const float edge = atTop ? 1 : 0;
    RectTransform& strip = RectTransform::Of(*this);
    strip.anchorMin({0, edge});
    strip.anchorMax({1, edge});
    strip.pivot({0.5f, edge});
    _groundPivot->localScale({1, atTop ? -1 : 1, 1});
    _ground->color(background);
    gameObject().SetActive(true);
}

void TestAdBanner::OnPointerClick(const PointerEvent&) {
    AdMediationClient::Instance().ClickBanner();
}

void TestAdDebugger::Bind(Fields& fields) {
    BIND(_close, _lines);
}

void TestAdDebugger::Show(const std::vector<std::string>& lines) {
    CloseBy(this, *_close, [this] { gameObject().Destroy(); });
    _lines->Text(fmt::format("{}", fmt::join(lines, "\n")));
}
