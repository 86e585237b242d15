#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <string_view>

/// Orders header names without regard to case.
struct HeaderNameOrder {
    using is_transparent = void;

    bool operator()(std::string_view a, std::string_view b) const {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
        return std::ranges::lexicographical_compare(a, b, {}, lower, lower);
    }
};

using WebHeaders = std::map<std::string, std::string, HeaderNameOrder>;

/// What to ask of a server.
struct WebRequest {
    /// An http or https address. Any other, the empty one included, fails without touching the network.
    std::string url;
    std::string method = "GET";
    /// A request with headers of its own follows no redirection, which could hand them to another server.
    WebHeaders headers;
    std::string body;
    float timeoutSeconds = 30;
};

/// How a request ended.
struct WebAnswer {
    enum class Result {
        Success,
        /// No complete answer: a bad request or address, no connection, a bad certificate or the time-out.
        ConnectionError,
        /// The server answered with a status that is not a success.
        ProtocolError,
    };

    Result result = Result::ConnectionError;
    /// The HTTP status; 0 after a connection error.
    int status = 0;
    /// Empty on success. It never quotes the request.
    std::string error;
    WebHeaders headers;
    std::string body;

    bool succeeded() const { return result == Result::Success; }
};
