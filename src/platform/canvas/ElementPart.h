#pragma once

#include "platform/canvas/RectTransform.h"

/// Base of a script `Self` that stands in its element's `Parts`, at `Slot`, while it runs. An element has one of each.
template <class Self, Self* RectTransform::Parts::*Slot>
class ElementPart : public Script {
public:
    RectTransform& rectTransform() const { return RectTransform::Of(*this); }

protected:
    void OnEnabled() override { rectTransform().parts().*Slot = static_cast<Self*>(this); }

    void OnDisabled() override {
        RectTransform* element = RectTransform::From(&transform());
        if (element && element->parts().*Slot == this)
            element->parts().*Slot = nullptr;
    }
};
