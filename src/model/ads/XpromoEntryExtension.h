#pragma once

#include "model/ads/XpromoEntry.h"

namespace XpromoEntryExtension {

/// The tracker token of the platform that the app runs on.
inline const std::string& Tracker(const XpromoEntry& entry) {
    return entry.AndroidTracker;
}

} // namespace XpromoEntryExtension
