#pragma once

#include "ui/widgets/BaseLabel.h"

/// A label on a screen canvas.
class UiLabel final : public BaseLabel {
public:
    /// A change shows at the label's next update.
    UiLabelStyle Style = UiLabelStyle::Copy;

    void Bind(Fields& fields) override;

private:
    Resource<Font> GetFont() const override;
    void UpdateState() override;
};
