#pragma once

#include "platform/canvas/ElementPart.h"

/// Fades an element with all that is below it. Nested groups multiply.
class CanvasGroup final : public ElementPart<CanvasGroup, &RectTransform::Parts::group> {
public:
    /// At 0 the elements still take the pointer.
    float alpha() const { return _alpha; }
    void alpha(float value) { _alpha = value; }
    /// When false, the pointer passes through everything here and below.
    bool blocksRaycasts() const { return _blocksRaycasts; }
    void blocksRaycasts(bool value) { _blocksRaycasts = value; }

    void Bind(Fields& fields) override;

private:
    float _alpha = 1;
    bool _blocksRaycasts = true;
};
