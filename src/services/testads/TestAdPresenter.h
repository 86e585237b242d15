#pragma once

#include "platform/scene/SceneObject.h"
#include "platform/vendors/IAdPresenter.h"

/// Shows the local mediation client's test ads, on a canvas of their own above the game.
class TestAdPresenter final : public Script, public IAdPresenter {
public:
    /// Makes the canvas, for the life of the process, and hands it to the client.
    static void Install();

    void ShowAd(AdKind kind) override;
    void HideAd() override;
    void ShowBanner(BannerPlacement placement, Color background) override;
    void HideBanner() override;
    void ShowDebugger(const std::vector<std::string>& lines) override;

    void Bind(Fields& fields) override;

private:
    Handle<Transform> _bannerLayer, _cardLayer;
    Handle<SceneObject> _card;
    Handle<class TestAdBanner> _banner;
};
