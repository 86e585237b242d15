/*
 * Reports each deep link and push message to tracking under the id it carries. The reporting
 * systems only read the link or message and leave it in the context, where the handlers that a
 * game adds behind them can still find it.
 */
#include "services/links/LinkFeatures.h"

#include "app/tracking/TrackingService.h"
#include "app/web/HttpUtility.h"
#include "model/System.h"
#include "platform/vendors/PushMessage.h"

namespace {

// Values with "id" set to "promo7" give "promo7"; without an "id" the result is empty, and the
// opening is still reported.
std::string IdIn(const HttpUtility::Query& values) {
    const auto id = values.find("id");
    return id == values.end() ? std::string() : id->second;
}

class TrackDynamicLinkSystem final : public AppReactiveSystem {
public:
    explicit TrackDynamicLinkSystem(Contexts& contexts) : ReactiveSystem(contexts, AppMatcher::DynamicLink) {}

private:
    void Execute(const AppEntities&) override {
        const HttpUtility::Uri link{_app.dynamicLink().Value};
        TrackingService::Instance().TrackDeeplinkOpen(IdIn(HttpUtility::ParseQueryString(link)));
    }
};

class TrackNotificationSystem final : public AppReactiveSystem {
public:
    explicit TrackNotificationSystem(Contexts& contexts)
        : ReactiveSystem(contexts, AppMatcher::FirebaseMessagingMessage) {}

private:
    void Execute(const AppEntities&) override {
        TrackingService::Instance().TrackNotificationOpen(IdIn(_app.firebaseMessagingMessage().Value->Data));
    }
};

} // namespace

DynamicLinkSystems::DynamicLinkSystems(Contexts& contexts) {
    // Has to come before the game's handlers: one that accepts the link removes it from the
    // context, and this system reads it from there.
    Add<TrackDynamicLinkSystem>(contexts);
}

NotificationSystems::NotificationSystems(Contexts& contexts) {
    Add<TrackNotificationSystem>(contexts);
}
