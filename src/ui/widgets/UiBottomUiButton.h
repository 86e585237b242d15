#pragma once

#include "platform/canvas/CanvasGroup.h"
#include "ui/widgets/UiButtonBase.h"
#include "ui/widgets/UiImage.h"
#include "ui/widgets/UiLabel.h"

/// A button of the bottom bar: an icon in a frame over a label. It fades when pressed or disabled.
class UiBottomUiButton final : public UiButtonBase {
public:
    Handle<UiImage> Frame, Icon, HitArea;
    Handle<UiLabel> Label;
    Handle<::CanvasGroup> CanvasGroup;
    UiBottomUiButtonStyle Style = UiBottomUiButtonStyle::BottomUiButton;

    const std::string& Text() const { return Label->Text(); }
    void Text(std::string_view value) { Label->Text(value); }
    const std::string& LocalizeTextKey() const { return Label->LocalizeTextKey(); }
    void LocalizeTextKey(std::string_view key) { Label->LocalizeTextKey(key); }

    void Bind(Fields& fields) override;

private:
    void OnCreated() override { HitArea->Color(Color::Clear); }
    void ShowLook(Look look) override;
    ButtonSound sound() const override { return {theme().BottomUiButton().Sound}; }
};
