#pragma once

#include "platform/web/WebRequest.h"

#include <memory>
#include <vector>

/// A real HTTP server on a free loopback port, for as long as the object lives. Unknown paths answer 404.
class LoopbackServer {
public:
    struct Reply {
        int status = 200;
        std::string body;
        WebHeaders headers;
        /// Says nothing until the server stops.
        bool stalls = false;
    };

    LoopbackServer();
    ~LoopbackServer();

    /// Sets what requests for `path` get from now on, whatever their method and query.
    void Serve(const std::string& path, Reply reply);

    /// The address of `path` on this server.
    std::string Url(std::string_view path = "") const;

    /// The requests so far. The `url` of each is its path and query as they were sent.
    std::vector<WebRequest> requests() const;

    /// An address at which connections are refused.
    static std::string DeadUrl() { return "http://127.0.0.1:1"; }

private:
    struct Inside;
    std::unique_ptr<Inside> _inside;
};
