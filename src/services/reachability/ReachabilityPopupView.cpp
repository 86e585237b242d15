#include "platform/scene/ScriptFields.h"
#include "platform/tween/Tweens.h"
#include "ui/presenters/ModalUiPopup.h"

/// "ReachabilityPopup": holds the game while it is offline. The checks go on by themselves and close it, so its button
/// only shows that something is being tried.
class ReachabilityPopupView final : public ModalUiPopup {
    static constexpr float RetrySeconds = 1;

    void Bind(Fields& fields) override { BIND(RetryButton); }

    void AddListeners() override {
        OnClick(RetryButton, [this] { Retry(); });
    }

    void Retry() {
        contexts().app.isAsyncLoading(true);
        _retry = Tweens::After(this, RetrySeconds, [this] { contexts().app.isAsyncLoading(false); }).InRealTime();
    }

    void Cleanup(bool isPooled) override {
        _retry.Kill();
        contexts().app.isAsyncLoading(false);
        ModalUiPopup::Cleanup(isPooled);
    }

    Handle<UiButtonBase> RetryButton;
    Tween _retry;
};

REGISTER_SCRIPT(ReachabilityPopupView);
