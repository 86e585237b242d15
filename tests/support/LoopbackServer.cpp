/*
 * Runs an HTTP server on a thread of its own, which records requests and answers them from a table
 * of replies. The test's thread fills the table and reads the record while handlers run, so both
 * are used under one mutex.
 */
#include "support/LoopbackServer.h"

#include "platform/core/Error.h"

#include <httplib.h>

struct LoopbackServer::Inside {
    httplib::Server server;
    std::thread listener;
    int port = 0;

    std::mutex mutex;
    std::condition_variable stopped;
    bool stopping = false;
    std::map<std::string, Reply> replies;
    std::vector<WebRequest> requests;

    void Answer(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        // The target still has its query, while the lookup below goes by the bare path.
        requests.push_back(
            {request.target, request.method, WebHeaders(request.headers.begin(), request.headers.end()), request.body});
        // A copy, because a stalled reply gives up the mutex while it waits, and Serve() may then
        // replace the entry.
        const Reply reply = replies.contains(request.path) ? replies[request.path] : Reply{.status = 404};
        if (reply.stalls)
            stopped.wait(lock, [this] { return stopping; });
        response.status = reply.status;
        response.body = reply.body;
        response.headers.insert(reply.headers.begin(), reply.headers.end());
    }
};

LoopbackServer::LoopbackServer() : _inside(std::make_unique<Inside>()) {
    httplib::Server& server = _inside->server;
    // The handler holds a plain pointer to Inside, which stays valid because the destructor joins
    // the listener before Inside goes.
    const httplib::Server::Handler answer = std::bind_front(&Inside::Answer, _inside.get());
    server.Get(".*", answer).Post(".*", answer).Delete(".*", answer);
    // A connection kept alive would hold up stopping.
    server.set_keep_alive_max_count(1);
    _inside->port = server.bind_to_any_port("127.0.0.1");
    Require(_inside->port > 0, "Could not listen on the loopback address.");
    // The port is already bound, so Url() is right before the thread starts.
    _inside->listener = std::thread([&server] { server.listen_after_bind(); });
    while (!server.is_running())
        std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    {
        // Set under the mutex, so that a handler cannot miss the change between its check and its
        // wait.
        const std::lock_guard lock(_inside->mutex);
        _inside->stopping = true;
    }
    // Stalled handlers have to wake before the join, which would otherwise wait for them forever.
    _inside->stopped.notify_all();
    _inside->server.stop();
    _inside->listener.join();
}

void LoopbackServer::Serve(const std::string& path, Reply reply) {
    const std::lock_guard lock(_inside->mutex);
    _inside->replies[path] = std::move(reply);
}

std::string LoopbackServer::Url(std::string_view path) const {
    return fmt::format("http://127.0.0.1:{}{}", _inside->port, path);
}

std::vector<WebRequest> LoopbackServer::requests() const {
    const std::lock_guard lock(_inside->mutex);
    return _inside->requests;
}
