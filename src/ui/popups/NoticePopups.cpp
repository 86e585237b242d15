/*
 * Gives the notice popups their shared binding and the one button that closes them.
 */
#include "ui/popups/NoticePopups.h"

#include "platform/scene/ScriptFields.h"

REGISTER_SCRIPT(NoAdsAvailablePopupView);
REGISTER_SCRIPT(NoInternetPopupView);

void NoticePopupView::Bind(Fields& fields) {
    BIND(OkButton);
}

void NoticePopupView::AddListeners() {
    OnClick(OkButton, [this] { Close(); });
}
