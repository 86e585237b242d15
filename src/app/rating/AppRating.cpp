/*
 * Reports the rating to tracking, opens the store page, then sets the flag that
 * `AppRatingUserDataSystem` remembers.
 */
#include "app/rating/AppRating.h"

#include "app/tracking/TrackingService.h"
#include "model/Contexts.h"
#include "platform/host/Application.h"
#include "platform/vendors/StorePage.h"

void AppRating::Rate() {
    TrackingService::Instance().TrackRate();
    StorePage::Open(Application::Identifier);
    Contexts::sharedInstance().app.isAppRated(true);
}
