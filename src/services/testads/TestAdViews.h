// What `TestAdPresenter` puts on screen. They stand in for another maker's windows, so they are no modals of the game.
#pragma once

#include "platform/canvas/Image.h"
#include "platform/vendors/Ads.h"
#include "ui/widgets/OnPointerClickHandler.h"
#include "ui/widgets/UiButtonBase.h"
#include "ui/widgets/UiLabel.h"

/// Covers the screen and takes all input, until its button or the back key closes it.
class TestAdWindow : public Script {
public:
    void Bind(Fields& fields) override;

protected:
    virtual void Close() = 0;
    void OnFrame() override;

private:
    void OnCreated() override;

    Handle<UiButtonBase> _close;
};

/// An ad that fills the screen. A rewarded one counts down to its reward.
class TestAdCard final : public TestAdWindow {
public:
    void Show(AdKind kind);
    void Bind(Fields& fields) override;

private:
    void Close() override;
    void OnFrame() override;

    Handle<OnPointerClickHandler> _poster;
    Handle<Image> _rewardFill;
    Handle<UiLabel> _rewardLabel;
    Handle<Transform> _reward;
};

/// The banner strip, at the top or the bottom of the safe area.
class TestAdBanner final : public Script, public IPointerClickHandler {
public:
    void Show(BannerPlacement placement, Color background);
    void Bind(Fields& fields) override;
    void OnPointerClick(const PointerEvent&) override;

private:
    /// It reaches over the safe area's edge, to the screen's.
    Handle<Image> _ground;
    Handle<Transform> _groundPivot;
    Handle<TextLabel> _title, _note, _mark;
};

/// Lists the mediation client's state, until it is closed.
class TestAdDebugger final : public TestAdWindow {
public:
    void Show(const std::vector<std::string>& lines);
    void Bind(Fields& fields) override;

private:
    void Close() override { gameObject().Destroy(); }

    Handle<UiLabel> _lines;
};
