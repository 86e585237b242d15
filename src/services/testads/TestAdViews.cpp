/*
 * Fills in the test ad views and passes what the player does in them to the mediation client. The
 * windows share the close button and the back key, and each decides in `Close` what closing means.
 * The card keeps no timer of its own: it reads the time left from the client on each frame.
 */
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

void TestAdWindow::Bind(Fields& fields) {
    BIND(_close);
}

void TestAdWindow::OnCreated() {
    _close->AddClickListener(this, [this] { Close(); });
}

void TestAdWindow::OnFrame() {
    // Its layer is above the game's, so what opens underneath leaves it the back key.
    GoBackList::Add(*this, [this] { Close(); });
}

void TestAdCard::Bind(Fields& fields) {
    TestAdWindow::Bind(fields);
    BIND(_poster, _rewardFill, _rewardLabel, _reward);
}

void TestAdCard::Show(AdKind kind) {
    _poster->OnPointerClicked.Add(this, [] { AdMediationClient::Instance().ClickAd(); });
    _reward->gameObject().SetActive(kind == AdKind::Rewarded);
    // Sets the countdown at once, so the card doesn't wait for its first frame with the asset's
    // own texts.
    OnFrame();
}

void TestAdCard::Close() {
    // The card doesn't destroy itself here; it only tells the client that the ad was closed.
    AdMediationClient::Instance().CloseAd();
}

void TestAdCard::OnFrame() {
    TestAdWindow::OnFrame();
    const double secondsLeft = AdMediationClient::Instance().secondsUntilReward();
    const Localization& texts = *Contexts::sharedInstance().app.localization().value;
    // The fill grows as time runs out: with a quarter of `RewardSeconds` left it is at 0.75.
    _rewardFill->fillAmount(static_cast<float>(1 - secondsLeft / AdMediationClient::RewardSeconds));
    // Rounded up, so 4.2 seconds left reads as 5, and the count never shows 0 before the reward is
    // earned.
    _rewardLabel->Text(secondsLeft > 0 ? texts.TestAdRewardIn(std::to_string(CeilToInt(secondsLeft)))
                                       : texts.TestAdRewardEarned());
}

void TestAdBanner::Bind(Fields& fields) {
    BIND(_ground, _groundPivot, _title, _note, _mark);
}

void TestAdBanner::Show(BannerPlacement placement, Color background) {
    const bool atTop = placement == BannerPlacement::TopCenter;
    // Anchors and pivot share this edge, so the strip spans the full width and grows inwards from
    // the top (1) or the bottom (0).
    const float edge = atTop ? 1 : 0;
    RectTransform& strip = RectTransform::Of(*this);
    strip.anchorMin({0, edge});
    strip.anchorMax({1, edge});
    strip.pivot({0.5f, edge});
    // Mirrored at the top, so that the ground's overhang points up instead of down.
    _groundPivot->localScale({1, atTop ? -1 : 1, 1});
    _ground->color(background);
    const Localization& texts = *Contexts::sharedInstance().app.localization().value;
    _title->text(texts.TestAdTitle());
    _note->text(texts.Item("TestAd.BannerNote"));
    _mark->text(texts.Item("Ad.Mark"));
    gameObject().SetActive(true);
}

void TestAdBanner::OnPointerClick(const PointerEvent&) {
    AdMediationClient::Instance().ClickBanner();
}

void TestAdDebugger::Bind(Fields& fields) {
    TestAdWindow::Bind(fields);
    BIND(_lines);
}

void TestAdDebugger::Show(const std::vector<std::string>& lines) {
    _lines->Text(fmt::format("{}", fmt::join(lines, "\n")));
}
