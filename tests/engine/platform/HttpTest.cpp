/*
 * Runs requests against a local web server and in-process services and checks the answers, the
 * failure texts and the delivery rules, with Fetch turning each asynchronous call into a plain
 * return value.
 */
#include "engine/platform/Http.h"

#include "support/Play.h"
#include "support/WebServer.h"

using namespace engine;
using test::WebServer;

namespace {

Http::Response Fetch(Http::Request request) {
    const Tracked owner;
    std::optional<Http::Response> answer;
    Http::Send(owner, std::move(request), [&](const Http::Response& response) { answer = response; });
    EXPECT_FALSE(answer) << "an answer never comes before the request returns";
    // Answers arrive while frames are played, so the loop has to run here; the callback writes to
    // answer by reference, which must still be alive then.
    EXPECT_TRUE(test::PlayOnlineUntil([&] { return answer.has_value(); }));
    return answer.value_or(Http::Response{});
}

}  // namespace

TEST(Http, GetsAndPostsFormsEvenFromASlowServer) {
    WebServer server;
    const std::string url = server.Answer("/slow", {.body = "olá", .delaySeconds = 0.05f});
    const Http::Response got = Fetch({url});
    EXPECT_EQ(got.error, "");
    EXPECT_EQ(got.body, "olá");

    // Form fields make it a POST; reserved characters and UTF-8 bytes are percent-encoded, and the
    // empty id is still sent.
    EXPECT_TRUE(Fetch({url, {{"code", "a&b=c é"}, {"id", ""}}}).Ok());
    EXPECT_EQ(server.LastRequest(), "POST application/x-www-form-urlencoded code=a%26b%3Dc%20%C3%A9&id=");
}

TEST(Http, EveryWayOfGoingWrongIsAFailure) {
    WebServer server;
    const std::pair<Http::Request, const char*> cases[] = {
        {{server.Answer("/broken", {"oops", 503})}, "HTTP 503"},
        {{.url = server.Answer("/huge", {std::string(5000, 'x')}), .maxBytes = 1000}, "too large"},
        {{.url = server.Answer("/hang", {.delaySeconds = WebServer::kNever}), .timeoutSeconds = 0.1f}, "Timeout"},
        {{WebServer::kRefusingUrl}, "connect"},
        {{"file:///etc/passwd"}, "Unsupported protocol"},
        {{"local:nobody/home"}, "Nothing answers"},
    };
    for (const auto& [request, error] : cases) EXPECT_THAT(Fetch(request).error, testing::HasSubstr(error));
}

TEST(Http, ALocalServiceGetsItsPathUnlessTheAskerIsGone) {
    int served = 0;
    Http::Serve("echo", [&](const std::string& path, const Http::Request&) {
        return ++served, Http::Response{200, path};
    });
    // The temporary owner dies with this statement, so the request must neither answer nor reach
    // the service, which is why served ends at 1, not 2.
    Http::Send(Tracked(), {"local:echo/dropped"}, [](const Http::Response&) { FAIL(); });
    EXPECT_EQ(Fetch({"local:echo/a/b"}).body, "/a/b");
    EXPECT_EQ(served, 1);
}
