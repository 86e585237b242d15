#pragma once

#include "platform/web/WebRequest.h"

#include <curl/curl.h>

/// One request on its way through libcurl. Private to the web client.
class WebTransfer {
public:
    /// Joins `multi`, which must outlive it. A request that cannot be sent is finished from the start.
    WebTransfer(CURLM* multi, const WebRequest& request);
    WebTransfer(const WebTransfer&) = delete;
    WebTransfer& operator=(const WebTransfer&) = delete;
    ~WebTransfer();

    /// Moves every transfer of `multi` on, without blocking.
    static void Advance(CURLM* multi);

    bool finished() const { return _finished; }
    const WebAnswer& answer() const { return _answer; }
    /// The scheme, host and port asked, without credentials; empty for a request that was never sent.
    const std::string& origin() const { return _origin; }

private:
    void SetConnection(const WebRequest& request);
    void SetMessage(const WebRequest& request);
    void Finish(CURLcode code);
    static size_t Receive(char* data, size_t size, size_t count, void* transfer);

    CURLM* _multi;
    CURL* _easy = nullptr;
    curl_slist* _headers = nullptr;
    WebAnswer _answer;
    std::string _origin;
    bool _finished = false;
};
