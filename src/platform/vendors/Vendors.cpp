#include "platform/vendors/Vendors.h"

#include "platform/vendors/AdMediationClient.h"
#include "platform/vendors/DeepLinkClient.h"
#include "platform/vendors/Device.h"
#include "platform/vendors/LaterAnswers.h"
#include "platform/vendors/NotificationClient.h"
#include "platform/vendors/PushClient.h"
#include "platform/vendors/ServiceBehaviour.h"

void Vendors::Start(const VendorOptions& options) {
    ServiceBehaviour::Refresh();
    Device::Instance().OverrideLocale(options.country, options.language);
    if (options.desktop)
        NotificationClient::Instance().UseDesktop();
}

void Vendors::Update() {
    ServiceBehaviour::Refresh();
    // Before the answers, so that an ad which opens in this frame is not credited with the time before it.
    AdMediationClient::Instance().Update();
    LaterAnswers::Deliver();
    DeepLinkClient::Instance().Update();
    PushClient::Instance().Update();
    NotificationClient::Instance().Update();
}

void Vendors::UpdatePaused() {
    ServiceBehaviour::Refresh();
    NotificationClient::Instance().Update();
}
