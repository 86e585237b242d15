/*
 * Joins a label and an image into a themed button, while the base class decides when it responds
 * and calls ShowLook and sound. The text accessors go straight to the label.
 */
#pragma once

#include "ui/widgets/UiButtonBase.h"
#include "ui/widgets/UiImage.h"
#include "ui/widgets/UiLabel.h"

/// A button with a label.
class UiButton final : public UiButtonBase {
public:
    Handle<UiLabel> Label;
    Handle<UiImage> Image;
    // Selects the sound as well as the look.
    UiButtonStyle Style = UiButtonStyle::Button;

    const std::string& Text() const { return Label->Text(); }
    void Text(std::string_view value) { Label->Text(value); }
    const std::string& LocalizeTextKey() const { return Label->LocalizeTextKey(); }
    void LocalizeTextKey(std::string_view key) { Label->LocalizeTextKey(key); }

    void Bind(Fields& fields) override;

private:
    void ShowLook(Look look) override;
    ButtonSound sound() const override;
};
