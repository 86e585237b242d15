#pragma once

#include "ui/widgets/UiImage.h"
#include "ui/widgets/UiWidget.h"

/// An image in the theme's tint.
class UiThemeableImage final : public Themed<UiImage> {
public:
    UiThemeableImageStyle Style = UiThemeableImageStyle::Ui;

    void Bind(Fields& fields) override;

private:
    void UpdateState() override;
};
