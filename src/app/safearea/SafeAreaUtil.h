#pragma once

#include "model/Contexts.h"
#include "platform/core/Numbers.h"

namespace SafeAreaUtil {

/// A height in screen pixels as whole canvas units. On a screen without insets it comes back unconverted.
inline int CalculatePhysicalHeight(float height) {
    const SafeAreaFactorComponent& factor = Contexts::sharedInstance().app.safeAreaFactor();
    const float border = factor.BorderScreenSize.y;
    return TruncateToInt(border > 0 ? factor.BorderCanvasSize.y * height / border : height);
}

} // namespace SafeAreaUtil
