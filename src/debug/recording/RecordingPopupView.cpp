/*
 * Opens the store page of the configured screen recorder when the popup's button is clicked,
 * reading the package id at the click and not when the listener is added.
 */
#include "debug/recording/RecordingPopupView.h"

#include "model/Contexts.h"
#include "model/config/IServiceConfig.h"
#include "platform/scene/ScriptFields.h"
#include "services/store/AppStoreService.h"

REGISTER_SCRIPT(RecordingPopupView);

void RecordingPopupView::Bind(Fields& fields) {
    BIND(Button);
}

void RecordingPopupView::AddListeners() {
    OnClick(Button, [] {
        AppStoreService::Instance().OpenPlayStore(
            Contexts::sharedInstance().config.service().ScreenRecorderPackageId());
    });
}
