#pragma once

#include "app/web/WebRequestHelper.h"

class Contexts;

/// Sends the player's requests about their data.
class GdprOptOutHelper {
public:
    /// Asks the privacy server to delete it. `idfv` is the device's own id. `onComplete` always comes, at the latest
    /// after the web client's time-out.
    static void SendDeleteDataRequest(Contexts& contexts, const std::string& email, const std::string& idfv,
                                      const std::string& advertisingId,
                                      std::function<void(const WebResponse&)> onComplete);

    /// Opens a ready-made e-mail that asks for a copy of it. Returns false when there is no address to send it to.
    static bool OpenAccessDataMail(Contexts& contexts, const std::string& email, const std::string& idfv,
                                   const std::string& advertisingId);
};
