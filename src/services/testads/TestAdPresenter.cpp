/*
 * Puts the mediation client's test ads on screen, building each view from an asset under one of
 * two canvas layers. `Install` makes the presenter and registers it, after which the client drives
 * it. A card is built anew for an ad and destroyed after it, while the one banner is kept and
 * switched on and off.
 */
#include "services/testads/TestAdPresenter.h"

#include "app/core/Assets.h"
#include "platform/scene/ScriptFields.h"
#include "platform/vendors/AdMediationClient.h"
#include "services/testads/TestAdViews.h"

REGISTER_SCRIPT(TestAdPresenter);

void TestAdPresenter::Install() {
    const auto presenter = Assets::Instantiate<TestAdPresenter>(false, "TestAdCanvas");
    // A scene load would otherwise take away the canvas behind the client's presenter.
    presenter->gameObject().KeepAcrossLoads();
    AdMediationClient::Instance().SetPresenter(presenter);
}

void TestAdPresenter::Bind(Fields& fields) {
    BIND(_bannerLayer, _cardLayer);
}

void TestAdPresenter::ShowAd(AdKind kind) {
    const auto card = Assets::Instantiate<TestAdCard>(false, "TestAdCard", _cardLayer.get());
    _card = card->gameObject();
    card->Show(kind);
}

void TestAdPresenter::HideAd() {
    if (_card)
        _card->Destroy();
}

void TestAdPresenter::ShowBanner(BannerPlacement placement, Color background) {
    if (!_banner)
        _banner = Assets::Instantiate<TestAdBanner>(false, "TestAdBanner", _bannerLayer.get());
    _banner->Show(placement, background);
}

void TestAdPresenter::HideBanner() {
    if (_banner)
        _banner->gameObject().SetActive(false);
}

void TestAdPresenter::ShowDebugger(const std::vector<std::string>& lines) {
    Assets::Instantiate<TestAdDebugger>(false, "TestAdDebugger", _cardLayer.get())->Show(lines);
}
