/*
 * Drives HTTP requests through one libcurl multi handle, shared in `WebState`. `Send` queues a
 * transfer with its callback, and `Update` moves the transfers on and delivers those that
 * finished. The two blocking calls drive the same handle, but leave queued answers for `Update`.
 */
#include "platform/web/WebClient.h"

#include "platform/core/Console.h"
#include "platform/core/ErrorBoundary.h"
#include "platform/core/Global.h"
#include "platform/web/WebTransfer.h"

#include <list>
#include <set>

namespace {

/// libcurl wakes sooner for traffic and for its own timers.
constexpr int LongestPollMilliseconds = 100;

// Kept in a list, since libcurl holds the address of `transfer`: the nodes stay put when others go
// or when they are spliced.
struct PendingRequest {
    PendingRequest(Lifetime owner, CURLM* multi, const WebRequest& request, WebClient::Callback onAnswer)
        : owner(owner), transfer(multi, request), onAnswer(std::move(onAnswer)) {}

    Lifetime owner;
    WebTransfer transfer;
    WebClient::Callback onAnswer;
};

struct WebState {
    CURLM* multi = nullptr;
    std::list<PendingRequest> pending;
    /// Servers that gave no answer, named in the log once until they answer again, so that retries stay quiet.
    std::set<std::string, std::less<>> silent;

    ~WebState() {
        // The transfers detach themselves from `multi` as they die, so they must go before it.
        pending.clear();
        curl_multi_cleanup(multi);
    }

    /// libcurl starts with the first real request, so a game with no server configured never pays for it.
    CURLM* MultiFor(const WebRequest& request) {
        // With an empty URL `multi` may stay null; `WebTransfer` refuses such a request before
        // using it.
        if (!multi && !request.url.empty()) {
            curl_global_init(CURL_GLOBAL_DEFAULT);
            multi = curl_multi_init();
        }
        return multi;
    }

    void Advance() {
        pending.remove_if([](const PendingRequest& request) { return !request.owner.alive(); });
        if (multi)
            WebTransfer::Advance(multi);
    }

    void Note(const WebTransfer& transfer) {
        const std::string& origin = transfer.origin();
        if (origin.empty())
            return;
        // An error status is an answer too, and ends the silence.
        if (transfer.answer().result != WebAnswer::Result::ConnectionError)
            silent.erase(origin);
        else if (silent.insert(origin).second)
            Console::LogWarning("No answer from {} ({}); the game goes on without it.", origin,
                                transfer.answer().error);
    }

    void AdvanceUntil(const auto& done) {
        // Asking before polling matters when `multi` is null: the transfers are then finished from
        // the start, and no poll is reached.
        for (Advance(); !done(); Advance())
            curl_multi_poll(multi, nullptr, 0, LongestPollMilliseconds, nullptr);
    }
};

} // namespace

void WebClient::Send(Lifetime owner, const WebRequest& request, Callback onAnswer) {
    WebState& state = Global<WebState>();
    // A request refused at once is queued as well, so its callback still waits for `Update`.
    state.pending.emplace_back(owner, state.MultiFor(request), request, std::move(onAnswer));
}

WebAnswer WebClient::SendAndWait(const WebRequest& request) {
    WebState& state = Global<WebState>();
    WebTransfer transfer(state.MultiFor(request), request);
    state.AdvanceUntil([&] { return transfer.finished(); });
    state.Note(transfer);
    return transfer.answer();
}

void WebClient::Update() {
    WebState& state = Global<WebState>();
    if (state.pending.empty())
        return;
    state.Advance();

    // Taken out first: a request that a callback sends belongs to a later frame.
    std::list<PendingRequest> finished;
    // `next` steps on before the splice, which would otherwise carry the loop's iterator into
    // `finished`.
    for (auto next = state.pending.begin(); next != state.pending.end();)
        if (const auto request = next++; request->transfer.finished())
            finished.splice(finished.end(), state.pending, request);
    for (const PendingRequest& request : finished)
        state.Note(request.transfer);
    // An earlier callback can end a later request's owner, so each owner is asked again just
    // before its call.
    for (const PendingRequest& request : finished)
        if (request.owner.alive() && request.onAnswer)
            ErrorBoundary::Run([&] { request.onAnswer(request.transfer.answer()); });
}

void WebClient::WaitForRequests() {
    WebState& state = Global<WebState>();
    if (!state.pending.empty())
        state.AdvanceUntil(
            [&] { return std::ranges::all_of(state.pending, &WebTransfer::finished, &PendingRequest::transfer); });
}
