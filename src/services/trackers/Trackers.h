// The five trackers. Each is only a table from the app's events to its service's, so the classes stay in their source
// files, where each event is named once.
#pragma once

#include "app/tracking/TrackingService.h"

class IServiceConfig;

/// Writes one debug line an event.
std::unique_ptr<ITracker> MakeDebugTracker();
/// Reports to `SocialClient`.
std::unique_ptr<ITracker> MakeFacebookTracker();
/// Reports to `AnalyticsClient`, in the most detail.
std::unique_ptr<ITracker> MakeFirebaseTracker();
/// Reports a few key moments to `AttributionClient`, under the tokens of `config`.
std::unique_ptr<ITracker> MakeAdjustTracker(std::shared_ptr<const IServiceConfig> config);
/// Reports progress to `EngineAnalyticsClient`.
std::unique_ptr<ITracker> MakeEngineTracker();

/// All five, in the order of delivery.
TrackingService::Trackers MakeTrackers(Contexts& contexts);
