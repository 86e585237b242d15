#pragma once

#include "model/Contexts.h"

/// What the player's privacy choices allow. Each outside service asks once, when it starts, so a choice that is changed
/// later applies from the next start.
namespace Consent {

/// Whether ads may be tailored.
inline bool Advertising(AppContext& app) {
    return app.gdprAdvertising().Value != GdprStatus::OptOut;
}

/// Whether the player's doings may be reported.
inline bool Analytics(AppContext& app) {
    return app.gdprAnalytics().Value != GdprStatus::OptOut;
}

} // namespace Consent
