/*
 * Checks HttpClient against a server on the loopback address, comparing what the caller gets back
 * with what the server recorded. Asynchronous gets are polled to their end by the fixture's Await,
 * while getBlocking gives its response in one call. Special answers are set on the server before
 * the request that needs them, and the recorded requests are read once the responses are in.
 */
#include <chrono>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "support/LoopbackServer.h"
#include "platform/net/HttpClient.h"

namespace {
class HttpGet : public ::testing::Test {
protected:
    // Polls like a frame loop would, for at most about half a minute (a generous bound for
    // a loaded machine: a loopback answer comes in milliseconds).
    HttpResponse Await(const std::shared_ptr<HttpRequest>& request) {
        for (int i = 0; i < 30000 && !request->done(); ++i) {
            client.poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // EXPECT and not ASSERT: a fatal assertion returns nothing, which a function with a result
        // cannot do.
        EXPECT_TRUE(request->done());
        return request->response();
    }

    HttpClient client;
};
}  // namespace

TEST_F(HttpGet, AsyncAndBlockingGiveStatusBodyAndSendTheHeadersAsked) {
    LoopbackServer server;
    server.answer("/missing", 404, "not here");
    HttpResponse fine = Await(client.get(server.base() + "/a?x=1", {{"User-Agent", "Agent / 1"}}));
    EXPECT_TRUE(fine.ok());
    EXPECT_EQ(fine.body, "ok");
    HttpResponse missing = client.getBlocking(server.base() + "/missing");
    EXPECT_TRUE(missing.completed());
    EXPECT_FALSE(missing.ok());
    EXPECT_EQ(missing.status, 404);
    EXPECT_EQ(missing.body, "not here");

    auto seen = server.requests();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].path, "/a");
    EXPECT_EQ(seen[0].query, "x=1");
    EXPECT_EQ(seen[0].header("User-Agent"), "Agent / 1");
    // The second request asked for no headers, so the first one's User-Agent must not carry over
    // to it.
    EXPECT_EQ(seen[1].header("User-Agent"), "");
}

TEST_F(HttpGet, FailuresEndTheRequestWithoutABody) {
    LoopbackServer server;
    // One byte over the limit, the smallest body that must be refused.
    server.answer("/huge", 200, std::string(HttpClient::MaxBodyBytes + 1, 'x'));
    server.answer("/moved", 302, "moved", "file:///etc/passwd");
    server.answer("/elsewhere", 301, "moved", "/huge");

    HttpResponse huge = Await(client.get(server.base() + "/huge"));
    EXPECT_FALSE(huge.completed());
    EXPECT_TRUE(huge.body.empty());
    EXPECT_FALSE(client.getBlocking(server.base() + "/huge").completed());

    // Redirects are answers in themselves; nothing follows them.
    for (const char* path : {"/moved", "/elsewhere"}) {
        HttpResponse redirect = client.getBlocking(server.base() + path);
        EXPECT_FALSE(redirect.ok()) << path;
        EXPECT_EQ(redirect.status / 100, 3) << path;
    }
    // The two direct gets above make two; had the redirect from /elsewhere been followed, there
    // would be a third.
    EXPECT_EQ(server.requestsTo("/huge").size(), 2u);

    HttpResponse refused = Await(client.get("http://127.0.0.1:9/"));
    EXPECT_FALSE(refused.completed());
    EXPECT_EQ(refused.status, 0);
    EXPECT_FALSE(client.getBlocking("file:///etc/passwd").completed());
}

TEST_F(HttpGet, HeaderValuesCannotStartAnotherHeader) {
    LoopbackServer server;
    Await(client.get(server.base() + "/", {{"User-Agent", "a\r\nX-Injected: 1"}}));
    auto seen = server.requests();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].header("X-Injected"), "");
    // Only the line break goes: the rest of the value stays, joined into one harmless-looking line
    // of text.
    EXPECT_EQ(seen[0].header("User-Agent"), "aX-Injected: 1");
}
