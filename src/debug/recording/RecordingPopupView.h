#pragma once

#include "ui/presenters/ModalUiPopup.h"

/// "RecordingPopup": its one button leads to the store page of a screen-recorder app, which the service
/// configuration names.
class RecordingPopupView final : public ModalUiPopup {
public:
    void Bind(Fields& fields) override;
    void AddListeners() override;

private:
    Handle<UiButtonBase> Button;
};
