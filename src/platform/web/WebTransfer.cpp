/*
 * Carries one request from check to answer. The constructor refuses a faulty request or sets up an
 * easy handle and adds it to the multi handle; `Advance` then lets libcurl work, which calls
 * `Receive` for the body, and passes each completed transfer to `Finish`. libcurl finds the object
 * through raw pointers, so it must stay at one address until its destructor has detached the
 * handle.
 */
#include "platform/web/WebTransfer.h"

#include "platform/core/Numbers.h"

#include <fmt/format.h>

#include <cstdlib>

namespace {

constexpr size_t MaxAnswerBytes = 4 << 20;
constexpr long MaxRedirections = 8;
// Redirections that are not followed land here too: a 302 for a request with its own headers is a
// ProtocolError.
constexpr long FirstUnsuccessfulStatus = 300;

bool HasLineBreak(std::string_view text) {
    // The length 3 takes in the NUL, at which a plain literal would end. A NUL would cut the text
    // short in `c_str()`, and a line break could start another header.
    return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

/// Why the request cannot be sent; null when it can.
const char* FaultOf(const WebRequest& request) {
    if (request.url.empty())
        return "The URL is empty";
    const auto broken = [](const auto& header) { return HasLineBreak(header.first) || HasLineBreak(header.second); };
    if (HasLineBreak(request.url) || HasLineBreak(request.method) || std::ranges::any_of(request.headers, broken))
        return "The request holds a line break";
    return nullptr;
}

/// No proxy can reach this machine's loopback addresses. Naming them replaces the environment's list, so that is kept.
std::string HostsWithoutProxy() {
    const char* listed = std::getenv("no_proxy") ? std::getenv("no_proxy") : std::getenv("NO_PROXY");
    // The star means every host only when it stands alone; inside a longer list it would lose that
    // meaning.
    if (listed && std::string_view(listed) == "*")
        return listed;
    return fmt::format("localhost,127.0.0.1,::1,{}", listed ? listed : "");
}

/// What a log may name of an address: no user, password, path or query, which can all carry secrets.
std::string OriginOf(std::string_view url) {
    const size_t schemeEnd = url.find("://");
    const size_t start = schemeEnd == std::string_view::npos ? 0 : schemeEnd + 3;
    // Without a delimiter the length is huge and `substr` stops at the end. The last @ ends the
    // credentials, so one inside a password does not leave part of it behind.
    std::string_view authority = url.substr(start, url.find_first_of("/?#", start) - start);
    if (const size_t at = authority.rfind('@'); at != std::string_view::npos)
        authority.remove_prefix(at + 1);
    return fmt::format("{}{}", url.substr(0, start), authority);
}

} // namespace

WebTransfer::WebTransfer(CURLM* multi, const WebRequest& request) : _multi(multi) {
    if (const char* fault = FaultOf(request)) {
        // The result is ConnectionError by default, so the text is enough. `_easy` stays null,
        // which the destructor allows for.
        _answer.error = fault;
        _finished = true;
        return;
    }
    _origin = OriginOf(request.url);
    _easy = curl_easy_init();
    SetConnection(request);
    SetMessage(request);
    // A handle that was not added never yields a completion message, so the transfer has to finish
    // here or be waited for without end.
    if (curl_multi_add_handle(_multi, _easy) != CURLM_OK)
        Finish(CURLE_FAILED_INIT);
}

WebTransfer::~WebTransfer() {
    // The handle leaves `multi` before it is freed, and the header list goes last, because libcurl
    // keeps a pointer to it rather than a copy.
    if (_easy)
        curl_multi_remove_handle(_multi, _easy);
    curl_easy_cleanup(_easy);
    curl_slist_free_all(_headers);
}

void WebTransfer::SetConnection(const WebRequest& request) {
    // `Advance` gets from a completed handle back to its object through this pointer.
    curl_easy_setopt(_easy, CURLOPT_PRIVATE, this);
    curl_easy_setopt(_easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(_easy, CURLOPT_DEFAULT_PROTOCOL, "https");
    curl_easy_setopt(_easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(_easy, CURLOPT_NOPROXY, HostsWithoutProxy().c_str());
    curl_easy_setopt(_easy, CURLOPT_FOLLOWLOCATION, long{request.headers.empty()});
    curl_easy_setopt(_easy, CURLOPT_MAXREDIRS, MaxRedirections);
    curl_easy_setopt(_easy, CURLOPT_NOSIGNAL, 1L);
    // To libcurl 0 means for ever.
    curl_easy_setopt(_easy, CURLOPT_TIMEOUT_MS, long{std::max(CeilToInt(request.timeoutSeconds * 1000), 1)});
    // Without this, a stalled name lookup is waited for even after the time-out.
    curl_easy_setopt(_easy, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(_easy, CURLOPT_WRITEFUNCTION, &WebTransfer::Receive);
    curl_easy_setopt(_easy, CURLOPT_WRITEDATA, this);
}

void WebTransfer::SetMessage(const WebRequest& request) {
    // An empty POST takes this way too, so that it is sent as a POST with a length of 0.
    if (!request.body.empty() || request.method == "POST") {
        // The size must be set before the copy, which otherwise stops at the first NUL in the
        // body.
        curl_easy_setopt(_easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        curl_easy_setopt(_easy, CURLOPT_COPYPOSTFIELDS, request.body.data());
    }
    curl_easy_setopt(_easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    // libcurl drops "Name:", and spells a header with no value "Name;".
    for (const auto& [name, value] : request.headers)
        _headers = curl_slist_append(_headers, (value.empty() ? name + ";" : name + ": " + value).c_str());
    curl_easy_setopt(_easy, CURLOPT_HTTPHEADER, _headers);
}

void WebTransfer::Advance(CURLM* multi) {
    int ignored = 0;
    curl_multi_perform(multi, &ignored);
    while (const CURLMsg* message = curl_multi_info_read(multi, &ignored)) {
        void* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        static_cast<WebTransfer*>(transfer)->Finish(message->data.result);
    }
}

void WebTransfer::Finish(CURLcode code) {
    _finished = true;
    if (code != CURLE_OK) {
        // Replaces the whole answer, so a body that broke off is dropped and the status is 0.
        _answer = {.error = curl_easy_strerror(code)};
        return;
    }
    long status = 0;
    curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
    _answer.status = static_cast<int>(status);
    // A 204 is a Success; a 404 is a ProtocolError that keeps its body and headers.
    _answer.result = status < FirstUnsuccessfulStatus ? WebAnswer::Result::Success : WebAnswer::Result::ProtocolError;
    if (!_answer.succeeded())
        _answer.error = fmt::format("HTTP status {}", status);
    // The -1 picks the last response after redirections. Of headers with the same name, the first
    // stays.
    for (curl_header* header = nullptr; (header = curl_easy_nextheader(_easy, CURLH_HEADER, -1, header));)
        _answer.headers.emplace(header->name, header->value);
}

size_t WebTransfer::Receive(char* data, size_t size, size_t count, void* transfer) {
    std::string& body = static_cast<WebTransfer*>(transfer)->_answer.body;
    // Taking fewer bytes than offered makes libcurl abort, and `Finish` then reports a connection
    // error. A body of exactly 4194304 bytes still passes.
    if (body.size() + size * count > MaxAnswerBytes)
        return 0;
    body.append(data, size * count);
    return size * count;
}
