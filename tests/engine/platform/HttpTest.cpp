/*
 * Sends requests to a server on this machine and checks the responses, errors and cancellation. A
 * test first serves a path, which gives back its URL, then starts a request and runs frames until
 * the response is there. Await does this for a plain request, while Reader does it from a routine.
 */
#include "engine/platform/Http.h"

#include "engine/platform/Workers.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

#include <gmock/gmock.h>

namespace tapgrove {
namespace {

class HttpThreadTest : public EngineTest {
protected:
    HttpResponse Await(const HttpRequest& request)
    {
        Frames();
        return request.Response();
    }

    LoopbackServer server;
};

class Reader : public Component {
public:
    // The URL is taken by value, so the routine owns it for as long as it is suspended.
    Routine Read(std::string url)
    {
        const HttpRequest request = Http::Get(url);
        co_await request;
        text = request.Response().body;
    }

    std::string text;
};

TEST_F(HttpThreadTest, ARoutineAwaitsAPageThroughARedirect)
{
    server.Serve("/page", {.body = "hello"});
    Reader& reader = SceneObject::Create("Reader").Add<Reader>();
    reader.StartRoutine(reader.Read(server.Serve("/moved", {.status = 302, .location = "/page"})));
    Frames(2);
    EXPECT_EQ(reader.text, "hello");

    const HttpResponse head = Await(Http::Head(server.UrlOf("/page")));
    EXPECT_EQ(head.status, 200);
    EXPECT_EQ(head.body, "");
}

TEST_F(HttpThreadTest, FailuresSayWhy)
{
    struct Case {
        std::string url;
        const char* error;
    };
    // With at most 5 bytes allowed, a body of 6 is refused. The target of a redirect is held to
    // the same rules as the first URL, so it cannot lead to a file or to another host.
    const Case cases[] = {
        {server.UrlOf("/absent"), "404"},
        {server.Serve("/long", {.body = "123456"}), "longer than 5 bytes"},
        {server.Serve("/loop", {.status = 301, .location = "/loop"}), "Too many redirects"},
        {server.Serve("/file", {.status = 302, .location = "file:///dev/null"}), "Not an http"},
        {server.Serve("/away", {.status = 302, .location = "http://127.0.0.1.invalid/"}), "Only this machine"},
        {"ftp://127.0.0.1/", "Not an http"},
        {"127.0.0.1", "Not an http"},
        {"", "Not an http"},
    };
    for (const Case& c : cases)
        EXPECT_THAT(Await(Http::Get(c.url, {.maxBytes = 5})).error, testing::HasSubstr(c.error)) << c.url;

    const HttpResponse late = Await(Http::Get(server.Serve("/hang", {.hangs = true}), {.timeoutSeconds = 0.05}));
    EXPECT_THAT(late.error, testing::HasSubstr("Timeout"));
    // No answer came, so there is no status to report.
    EXPECT_EQ(late.status, 0);
}

TEST_F(HttpThreadTest, ACertificateThatNobodyVouchesForIsRefused)
{
    LoopbackServer impostor(LoopbackServer::Scheme::Https);
    EXPECT_THAT(Await(Http::Get(impostor.Serve("/page", {}))).error, testing::HasSubstr("certificate"));
    // The connection fails at the certificate, before the request itself is sent.
    EXPECT_EQ(impostor.Requests("/page"), 0);
}

TEST_F(HttpThreadTest, TheAppsEndCancelsARequest)
{
    const HttpRequest request = Http::Get(server.Serve("/hang", {.hangs = true}));
    // Starts the request without a frame. Waiting for the server to receive it ensures that the
    // restart cancels one already under way.
    Workers::Dispatch();
    server.AwaitRequest("/hang");
    Restart();
    EXPECT_EQ(request.Response().error, "The request was cancelled");
}

} // namespace
} // namespace tapgrove
