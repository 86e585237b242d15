#pragma once

#include "platform/core/Lifetime.h"
#include "platform/web/WebRequest.h"

#include <functional>

/// How one of the app's web calls ended.
struct WebResponse {
    /// False after a connection error, a time-out or an error status.
    bool Success = false;
    /// Empty on success.
    std::string Error;
    /// The body.
    std::string Response;
    WebHeaders ResponseHeaders;
};

/// Runs the app's web calls.
class WebRequestHelper {
public:
    /// Lets `buildRequest` add a body, headers or a time-out, and sends the request, once. `onComplete` is called on a
    /// later frame, unless `owner` ends first, which abandons the request. Either callback may be null.
    static void SendWebRequest(Lifetime owner, const std::string& url, const std::string& method,
                               const std::function<void(WebRequest&)>& buildRequest,
                               std::function<void(const WebResponse&)> onComplete);
};
