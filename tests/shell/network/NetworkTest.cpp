/*
 * Tests the network clock, the connection monitor and the service settings against a small web
 * server, or against handlers inside the process under "local:" addresses. The clock walks through
 * its list of services until one gives a usable time, adds a stored offset and then ticks by
 * itself. The monitor asks two probe addresses and reports only changes. Tests that use the web
 * server wait for a condition, since real requests take an unpredictable time, whereas local ones
 * can be played for a fixed time.
 */
#include "engine/core/Frame.h"
#include "engine/platform/Files.h"
#include "engine/platform/Http.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Preferences.h"
#include "shell/network/CloudClock.h"
#include "shell/network/InternetStatus.h"
#include "shell/network/LocalServices.h"
#include "shell/network/ServiceSettings.h"
#include "support/Play.h"
#include "support/WebServer.h"

using namespace engine;
using namespace KorvelStudios;

using test::WebServer;
using testing::ElementsAre;

namespace {

const WebServer::Reply kTen{R"({"dateTime":"2024-05-01T10:00:00"})"};
// A reply that never comes, used to make a request run into its timeout.
const WebServer::Reply kHang{.delaySeconds = WebServer::kNever};
/// Long enough for an answer on a busy machine, short enough to wait out.
constexpr float kTimeout = 0.5f;

// The order of the addresses is the order in which the clock tries them.
CloudClock& AddClock(const std::vector<std::string>& urls) {
    CloudClock& clock = SceneObject::Create("clock").Add<CloudClock>();
    for (const std::string& url : urls) clock.cloudClockConfigurationList.push_back({.url = url});
    return clock;
}

bool Reaches(const CloudClock& clock, CloudClock::State state) {
    return test::PlayOnlineUntil([&] { return clock.currentState == state; });
}

std::string TimeOf(const CloudClock& clock) {
    return clock.GetTime().ToText("HH:mm:ss");
}

// Records the outcome of every announced start. OnInitialize is shared by all clocks, so the
// connection is tied to this object and ends with it.
struct InitializeLog : Tracked {
    std::vector<bool> results;

    InitializeLog() {
        CloudClock::OnInitialize.Connect(this,
                                         [this](bool success, const std::string&) { results.push_back(success); });
    }
};

}  // namespace

TEST(CloudClock, TriesEachServiceInTurnAndThenTicksOnRealTime) {
    WebServer server;
    Preferences::SetInt("DebugTimeKey", 3600);
    const InitializeLog log;
    // Four kinds of useless answer come before the good one: an error status, a page that is not
    // JSON, an empty body and a time that cannot be read.
    CloudClock& clock = AddClock({server.Answer("/down", {"", 500}), server.Answer("/html", {"<html></html>"}),
                                  server.Answer("/empty", {}), server.Answer("/odd", {R"({"dateTime":"soon"})"}),
                                  server.Answer("/good", kTen)});
    // Until a time has been fetched the clock holds the default date, which lies in year 1.
    EXPECT_EQ(clock.GetTime().Year(), 1);
    ASSERT_TRUE(test::PlayOnlineUntil([&] { return server.Requests("/html") == 1; }));
    Application::NotifyFocus(true);  // a second start, which must wait for the first

    ASSERT_TRUE(Reaches(clock, CloudClock::State::Initialized));
    Time::SetScale(0);
    test::Play(2.2f);
    // 10:00:00 from the server plus the stored 3600 s gives 11:00:00, and 2.2 s of real time add
    // two ticks although the time scale is 0.
    EXPECT_EQ(TimeOf(clock), "11:00:02");
    EXPECT_THAT(log.results, ElementsAre(true, true));
    // Both starts report success, but the good service was asked only once, so the waiting start
    // used the first one's result.
    EXPECT_EQ(server.Requests("/good"), 1);
    EXPECT_TRUE(test::Logged("/html Error:Property dateTime not found."));
    EXPECT_TRUE(test::Logged("/down. Retrying connection 3"));
}

TEST(CloudClock, OutlastsAHangAndReconnectsWithoutAnotherNotice) {
    WebServer server;
    const InitializeLog log;
    CloudClock& clock = AddClock({server.Answer("/time", kHang)});
    clock.maxRetries = 1;
    clock.requestTimeout = kTimeout;
    ASSERT_TRUE(test::PlayOnlineUntil([&] { return !log.results.empty(); }));

    server.Answer("/time", kTen);
    // The server's answer is fixed at 10:00:00, so 10:00:01 proves that the clock has reconnected
    // and is ticking. The log still holds only the first failure.
    ASSERT_TRUE(test::PlayOnlineUntil([&] { return TimeOf(clock) == "10:00:01"; }));
    EXPECT_THAT(log.results, ElementsAre(false));
}

TEST(CloudClock, TwoFailedStartsShareOneReconnection) {
    int requests = 0;
    // The comma operator counts the request first and then yields the 503 answer.
    Http::Serve("down", [&](const std::string&, const Http::Request&) { return ++requests, Http::Response{503}; });
    CloudClock& clock = AddClock({"local:down"});
    clock.maxRetries = 1;
    test::PlayFrames(1);
    Application::NotifyFocus(true);
    test::Play(1.f);
    EXPECT_EQ(requests, 2);

    clock.cloudClockConfigurationList.clear();
    // With no services left there is nothing to wait for, so the failure is already visible when
    // Restart() returns.
    clock.Restart();
    EXPECT_EQ(clock.currentState, CloudClock::State::FailedToInitialize);
}

TEST(CloudClock, StandsStillInTheBackgroundAndFetchesAnewOnReturn) {
    ServeLocalServices();
    // The local service answers with this simulated time. 1.3 s later the clock shows 10:00:01 and
    // keeps it for 5 s in the background. The fetch on return sees 6.3 s gone by, hence 10:00:06.
    DateTime::SimulateWallClock(DateTime::From(2024, 5, 1, 10).value());
    CloudClock& clock = AddClock({"local:time"});
    test::Play(1.3f);
    Application::NotifyFocus(false);
    test::Play(5.f);
    EXPECT_EQ(TimeOf(clock), "10:00:01");
    Application::NotifyFocus(true);
    test::PlayFrames(3);
    EXPECT_EQ(TimeOf(clock), "10:00:06");
}

TEST(CloudClock, OnlyAClockThatKnowsTheOffsetWritesIt) {
    Preferences::SetInt("DebugTimeKey", 3600);
    CloudClock& neverFetched = AddClock({});
    AddClock({});
    test::PlayFrames(2);
    // A clock that has not fetched the stored offset must not write its own empty one over it, so
    // 3600 stays.
    Destroy(neverFetched.object());
    test::PlayFrames(1);
    EXPECT_EQ(Preferences::GetInt("DebugTimeKey"), 3600);

    CloudClock& changed = AddClock({});
    // An offset that was set on the clock is known and is written when the clock goes. It is
    // stored in whole seconds, so 90.7 becomes 90.
    changed.debugTime = TimeSpan::FromSeconds(90.7);
    Destroy(changed.object());
    test::PlayFrames(1);
    EXPECT_EQ(Preferences::GetInt("DebugTimeKey"), 90);
}

TEST(InternetStatus, FollowsTheProbesThroughAnOutageEvenWhilePaused) {
    WebServer server;
    ServiceSettings::Current().primaryProbeUrl = server.Answer("/first", {"<html></html>"});
    ServiceSettings::Current().secondaryProbeUrl = server.Answer("/second", {});
    EXPECT_FALSE(InternetStatus::IsConnected());
    InternetStatus& monitor = SceneObject::Create("monitor").Add<InternetStatus>();
    std::vector<bool> changes;
    monitor.OnConnectionStatusChange.Connect(monitor, [&](bool connected) { changes.push_back(connected); });
    const auto changed = [&](std::size_t times) {
        return test::PlayOnlineUntil([&] { return changes.size() >= times; });
    };
    // The probes have to keep going while the game is stopped.
    Time::SetScale(0);

    // Two good rounds cause no notice, because the status was already connected, and the second
    // address is not asked while the first one answers.
    ASSERT_TRUE(test::PlayOnlineUntil([&] { return server.Requests("/first") == 2; }));
    EXPECT_TRUE(InternetStatus::IsConnected() && changes.empty());
    EXPECT_EQ(server.Requests("/second"), 0);

    server.Answer("/first", {"", 500});
    // The failing first probe is reported as a loss, then the second probe's answer as a recovery,
    // which makes two changes.
    ASSERT_TRUE(changed(2));
    monitor.requestTimeout = kTimeout;
    server.Answer("/second", kHang);
    // The second probe now hangs, so the status stays lost until the first address answers again
    // and brings the fourth change.
    ASSERT_TRUE(test::PlayOnlineUntil([&] { return server.Requests("/second") == 2; }));
    EXPECT_FALSE(InternetStatus::IsConnected());

    server.Answer("/first", {});
    ASSERT_TRUE(changed(4));
    EXPECT_THAT(changes, ElementsAre(false, true, false, true));
}

TEST(InternetStatus, TheNewestMonitorWinsAndAOneOffCheckLeavesTheStatusAlone) {
    ServeLocalServices();
    const Ref<InternetStatus> older = SceneObject::Create("older").Add<InternetStatus>();
    InternetStatus& monitor = SceneObject::Create("newer").Add<InternetStatus>();
    test::Play(0.2f);
    EXPECT_FALSE(older);

    // Nothing is served under this name, so both probes fail. The result is optional in order to
    // tell a reported false from a callback that did not run.
    monitor.primaryProbeUrl = monitor.secondaryProbeUrl = "local:nobody";
    std::optional<bool> result;
    InternetStatus::CheckConnectionCallback(monitor, [&](bool reached) { result = reached; });
    test::Play(0.2f);
    EXPECT_EQ(result, false);
    EXPECT_TRUE(InternetStatus::IsConnected());
}

TEST(ServiceSettings, TheDataFolderOverridesSingleKeys) {
    ASSERT_TRUE(Files::Write(Paths::Data() / "services.json", R"({"eulaUrl": "https://example.org/eula/"})").Ok());
    EXPECT_EQ(ServiceSettings::Current().eulaUrl, "https://example.org/eula/");
    // The file names only one key, so the others keep their defaults.
    EXPECT_THAT(ServiceSettings::Current().privacyPolicyUrl, testing::StartsWith("file:///"));
}

TEST(ServiceSettings, ADamagedOverrideIsIgnored) {
    ASSERT_TRUE(Files::Write(Paths::Data() / "services.json", R"({"adverts": false, "worldTimeHost": 5})").Ok());
    // "adverts" is valid by itself, but one value of the wrong type discards the whole file, so
    // the default of true remains.
    EXPECT_TRUE(ServiceSettings::Current().adverts);
    EXPECT_TRUE(test::Logged("worldTimeHost: expected a text"));
}
