#pragma once

#include "app/safearea/AbstractSafeArea.h"

class LayoutElement;

/// Scales the canvas beside it to make room for the insets, and gives its margins their size.
class SafeAreaCanvas final : public AbstractSafeArea {
public:
    /// Each may be left out.
    Handle<LayoutElement> Top, Bottom, Left, Right;

    void Bind(Fields& fields) override;

private:
    void OnAnySafeArea(AppEntity entity, int top, int bottom, int left, int right) override;
};
