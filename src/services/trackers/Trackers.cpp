/*
 * Creates the trackers and hands their ownership to the caller in one list. Only the fourth takes
 * anything from `contexts`, namely its configuration.
 */
#include "services/trackers/Trackers.h"

#include "model/Contexts.h"
#include "model/config/IServiceConfig.h"

TrackingService::Trackers MakeTrackers(Contexts& contexts) {
    TrackingService::Trackers trackers;
    trackers.push_back(MakeDebugTracker());
    trackers.push_back(MakeFacebookTracker());
    trackers.push_back(MakeFirebaseTracker());
    trackers.push_back(MakeAdjustTracker(contexts.config.serviceConfig().value));
    trackers.push_back(MakeEngineTracker());
    return trackers;
}
