#pragma once

#include "ui/presenters/ModalUiPopup.h"

/// A popup that only tells something, and closes by its one button.
class NoticePopupView : public ModalUiPopup {
public:
    void Bind(Fields& fields) override;
    void AddListeners() override;

private:
    Handle<UiButtonBase> OkButton;
};

/// "NoAdsPopup": there is no rewarded video to show.
class NoAdsAvailablePopupView final : public NoticePopupView {};

/// "NoInternetPopup": there is no connection.
class NoInternetPopupView final : public NoticePopupView {};
