/*
 * Sends real requests to a server on the loopback address and checks what each side received.
 * SendAndWait returns its answer directly, while Send hands its answer to a callback from a later
 * Update, provided the owner still lives. The tests at the end cover which links may be opened and
 * how text is percent-encoded, with the journal as witness of what was opened.
 */
#include "platform/web/WebClient.h"

#include "platform/core/Error.h"
#include "platform/web/PercentEncoding.h"
#include "platform/web/UrlOpener.h"
#include "support/JournalLines.h"
#include "support/LoopbackServer.h"
#include "support/ProcessTest.h"

using testing::ElementsAre;

namespace {

class WebClientTest : public ProcessTest {
protected:
    // Waits until the requests under way have finished, so that the update finds their answers;
    // without the wait the outcome would depend on the server's speed.
    void RunFrame() {
        WebClient::WaitForRequests();
        WebClient::Update();
    }

    LoopbackServer server;
};

} // namespace

TEST_F(WebClientTest, CarriesMethodHeadersAndBodyBothWays) {
    server.Serve("/me", {.body = "gone", .headers = {{"X-Client-Region", "DE"}}});
    // The query is not part of the path served, yet it has to arrive with the request.
    const WebAnswer answer =
        WebClient::SendAndWait({server.Url("/me?a=1"), "DELETE", {{"Content-Type", "application/json"}}, "{}"});
    EXPECT_TRUE(answer.succeeded());
    EXPECT_EQ(answer.body, "gone");
    // Header names are looked up in lower case, however the server wrote them.
    EXPECT_EQ(answer.headers.at("x-client-region"), "DE");

    const WebRequest sent = server.requests().at(0);
    EXPECT_EQ(sent.method + " " + sent.url + " " + sent.body, "DELETE /me?a=1 {}");
    EXPECT_EQ(sent.headers.at("content-type"), "application/json");
}

TEST_F(WebClientTest, TellsTheKindsOfFailureApart) {
    using enum WebAnswer::Result;
    server.Serve("/ok", {});
    server.Serve("/busy", {.status = 429});
    server.Serve("/slow", {.stalls = true});
    // 5 << 20 is 5,242,880 bytes, more than the client accepts, so the answer ends as a connection
    // error.
    server.Serve("/endless", {.body = std::string(5 << 20, 'x')});
    server.Serve("/moved", {.status = 302, .headers = {{"Location", "/ok"}}});
    // The redirect is followed for a plain request, which ends with 200. With a header of the
    // caller's it is not, and 302 is the answer, so the key is not carried elsewhere. A header
    // with a line break, a file address and an empty one fail with status 0.
    const std::tuple<WebRequest, WebAnswer::Result, int> cases[] = {
        {{server.Url("/moved")}, Success, 200},
        {{server.Url("/moved"), "GET", {{"x-api-key", "secret"}}}, ProtocolError, 302},
        {{server.Url("/busy")}, ProtocolError, 429},
        {{.url = server.Url("/slow"), .timeoutSeconds = 0.05f}, ConnectionError, 0},
        {{server.Url("/endless")}, ConnectionError, 0},
        {{server.Url("/ok"), "GET", {{"a", "b\r\nInjected: 1"}}}, ConnectionError, 0},
        {{LoopbackServer::DeadUrl()}, ConnectionError, 0},
        {{"file://" + WriteFile("private", "x").string()}, ConnectionError, 0},
        {{""}, ConnectionError, 0},
    };
    for (const auto& [request, result, status] : cases) {
        const WebAnswer answer = WebClient::SendAndWait(request);
        EXPECT_EQ(answer.result, result) << request.url;
        EXPECT_EQ(answer.status, status) << request.url;
        EXPECT_EQ(answer.error.empty(), answer.succeeded()) << request.url;
    }
}

TEST_F(WebClientTest, ASilentServerIsNamedOnceAndNeverWithItsSecrets) {
    const auto named = [this] {
        return std::ranges::count_if(logLines, [](const std::string& line) { return line.find("No answer") == 0; });
    };
    const std::string dead = LoopbackServer::DeadUrl();
    // The same host and port as the dead address, with "hush" as password and in the query.
    // Cutting after "://" leaves the host and port to be joined to the user part.
    const std::string secret = "http://user:hush@" + dead.substr(dead.find("://") + 3) + "/path?key=hush";
    WebClient::SendAndWait({dead});
    // Nobody need listen: a null callback is accepted.
    WebClient::Send(Lifetime::Forever(), {secret}, nullptr);
    RunFrame();
    // An address without a server has nobody to name, so it adds no line.
    WebClient::SendAndWait({""});
    EXPECT_EQ(named(), 1);
    EXPECT_THAT(logLines.back(), testing::StartsWith("No answer from " + dead + " ("));
    EXPECT_THAT(testing::PrintToString(logLines), testing::Not(testing::HasSubstr("hush")));

    server.Serve("/busy", {.status = 503});
    WebClient::SendAndWait({server.Url("/busy")});
    // A server that answers 503 is not silent, so the count stays at one.
    EXPECT_EQ(named(), 1);
}

TEST_F(WebClientTest, AnswersComeOnceOnALaterFrameInTheOrderSent) {
    std::vector<int> heard;
    WebClient::Send(Lifetime::Forever(), {server.Url("/none")}, [&](const WebAnswer& answer) {
        heard.push_back(answer.status);
        // Sent while answers are being delivered, so it belongs to the next frame.
        WebClient::Send(Lifetime::Forever(), {}, [&](const WebAnswer&) { heard.push_back(2); });
        // Thrown after the work above; the answer that follows has to be delivered all the same.
        Fail("planted");
    });
    // An empty request fails without a server, yet it must wait its turn behind the first.
    WebClient::Send(Lifetime::Forever(), {}, [&](const WebAnswer&) { heard.push_back(1); });
    // Waiting for one request must not deliver the answers of the others.
    WebClient::SendAndWait({server.Url()});
    EXPECT_THAT(heard, ElementsAre());

    ExpectCaughtErrors(1);
    RunFrame();
    EXPECT_THAT(heard, ElementsAre(404, 1));
    RunFrame();
    RunFrame();
    EXPECT_THAT(heard, ElementsAre(404, 1, 2));
}

TEST_F(WebClientTest, AStalledRequestHoldsNoFrameAndEndsWithItsOwner) {
    server.Serve("/slow", {.stalls = true});
    Scope owner;
    // The timeout is an hour, so only the end of the owner can finish this request in time.
    WebClient::Send(owner, {.url = server.Url("/slow"), .timeoutSeconds = 3600}, [](const WebAnswer&) { FAIL(); });
    // Goes on until the server has the request, which also shows that Update returns while the
    // answer is outstanding.
    while (server.requests().empty())
        WebClient::Update();
    owner.Reset();
    // Would wait on the stalled request if resetting the owner had not ended it.
    RunFrame();
}

using UrlTest = ProcessTest;

TEST_F(UrlTest, OnlyWebAndMailLinksOpen) {
    for (const char* url : {"", "file:///etc/passwd", "--help", "javascript:https://x", "https://a\nb"})
        EXPECT_FALSE(UrlOpener::Open(url)) << url;
    EXPECT_TRUE(UrlOpener::Open("HTTPS://a.test/?b"));
    EXPECT_TRUE(UrlOpener::Open("mailto:a@b.test"));
    // Exactly the two accepted links, unchanged down to the capitals of the scheme; the refused
    // ones leave no line.
    EXPECT_THAT(JournalLines("url"),
                ElementsAre(R"(open {"url":"HTTPS://a.test/?b"})", R"(open {"url":"mailto:a@b.test"})"));
}

TEST_F(UrlTest, PercentEncoding) {
    // é is two bytes in UTF-8, C3 and A9, and each is encoded by itself. The tilde needs no
    // encoding, the slash does.
    EXPECT_EQ(PercentEncode("a b&c=é/~"), "a%20b%26c%3D%C3%A9%2F~");
    // A plus stays a plus, hex digits may be small, and the broken "%zz" and "%4" are kept as
    // written.
    EXPECT_EQ(PercentDecode("a%20b+%c3%A9%zz%4"), "a b+é%zz%4");
    // An empty view that still points at "abc": the length has to decide, not the bytes behind it.
    EXPECT_EQ(PercentDecode(std::string_view("abc").substr(0, 0)), "");
}
