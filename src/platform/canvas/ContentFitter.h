#pragma once

#include "platform/canvas/ElementPart.h"

/// Sizes its element to what the element's layout group or text needs.
class ContentFitter final : public ElementPart<ContentFitter, &RectTransform::Parts::fitter> {
public:
    bool width = false, height = false;

    void Bind(Fields& fields) override;
};
