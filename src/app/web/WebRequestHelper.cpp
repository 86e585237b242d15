/*
 * Wraps `WebClient` for the app, turning each `WebAnswer` into a `WebResponse`.
 */
#include "app/web/WebRequestHelper.h"

#include "platform/web/WebClient.h"

void WebRequestHelper::SendWebRequest(Lifetime owner, const std::string& url, const std::string& method,
                                      const std::function<void(WebRequest&)>& buildRequest,
                                      std::function<void(const WebResponse&)> onComplete) {
    WebRequest request{.url = url, .method = method};
    // Runs before this method returns, so it may capture the caller's locals by reference;
    // `onComplete` outlives the call and may not.
    if (buildRequest)
        buildRequest(request);
    WebClient::Send(owner, request, [onComplete = std::move(onComplete)](const WebAnswer& answer) {
        if (onComplete)
            onComplete({answer.succeeded(), answer.error, answer.body, answer.headers});
    });
}
