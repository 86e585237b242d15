#pragma once

#include "app/tracking/TrackingService.h"
#include "model/Contexts.h"

/// Makes `report`, an event of the `TrackingService`, once all services are up: before that it would be dropped.
template <class Report>
void ReportOnceServicesAreUp(AppContext& app, Report TrackingService::*report, std::string trigger) {
    app.CreateEntity().AddPostServicesInitializedCallback(
        [report, trigger = std::move(trigger)] { (TrackingService::Instance().*report)(trigger); });
}
