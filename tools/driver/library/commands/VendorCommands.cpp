/*
 * Stands in for outside services by handing links and push messages to their clients, then running
 * a frame for the game to react.
 */
#include "driver/library/DriverCommand.h"
#include "platform/vendors/AdMediationClient.h"
#include "platform/vendors/DeepLinkClient.h"
#include "platform/vendors/PushClient.h"

DRIVER_COMMAND(link, "URL") {
    DeepLinkClient::Instance().Deliver(std::string(call.Text()));
    call.driver.RunFrames();
}

DRIVER_COMMAND(push, "JSON") {
    Require(PushClient::Instance().DeliverJson(call.Text()), "A push message is a JSON object.");
    call.driver.RunFrames();
}

DRIVER_COMMAND(screen, "") {
    call.answer["ad"] = AdMediationClient::Instance().showingAd();
}
