#pragma once

#include "platform/canvas/RectTransform.h"

/// Each puts one edge of an element that far inside its anchor, and leaves the other three.
namespace RectTransformExtensions {

inline void SetLeft(RectTransform& rt, float left) {
    rt.offsetMin({left, rt.offsetMin().y});
}

inline void SetRight(RectTransform& rt, float right) {
    rt.offsetMax({-right, rt.offsetMax().y});
}

inline void SetTop(RectTransform& rt, float top) {
    rt.offsetMax({rt.offsetMax().x, -top});
}

inline void SetBottom(RectTransform& rt, float bottom) {
    rt.offsetMin({rt.offsetMin().x, bottom});
}

} // namespace RectTransformExtensions
