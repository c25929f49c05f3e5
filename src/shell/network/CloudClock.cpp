/*
 * Fetches a date from the first service that answers, then advances it by real elapsed time.
 * StartUp is the way in, from Start, Restart and a return of focus: it waits for InitializeDate,
 * then starts ticking or, on failure, a reconnection loop that ticks once it has a date.
 * currentState coordinates these routines, and losing focus resets it and stops them, so the date
 * is fetched anew afterwards.
 */
#include "shell/network/CloudClock.h"

#include "engine/core/Log.h"
#include "engine/data/Format.h"
#include "engine/data/Json.h"
#include "engine/platform/Http.h"
#include "engine/platform/Preferences.h"
#include "shell/Persistent.h"
#include "shell/network/ServiceSettings.h"

using namespace engine;

namespace KorvelStudios {

namespace {

// Game time.
constexpr float kRetrySeconds = 0.15f, kReconnectSeconds = 1.f;

/// A service that does not speak ISO 8601 puts the month first, wherever the player lives.
const Culture kServiceCulture{.date = "MM/dd/yyyy"};

}  // namespace

std::string CloudClock::DefaultUrl() {
    return ServiceSettings::Current().worldTimeHost + "/api/timezone/EST";
}

Ref<CloudClock> CloudClock::Instance() {
    // Looks the clock up in the scene on first use, which may be before its OnCreate has run.
    if (!instance_) instance_ = Scenes::Find<CloudClock>();
    return instance_;
}

void CloudClock::OnCreate() {
    // Another creation hook may have found this clock already.
    if (instance_ == this) instance_ = nullptr;
    KeepFirstInstance(instance_, *this);
}

void CloudClock::Start() {
    Run(StartUp());
}

void CloudClock::OnApplicationFocus(bool focused) {
    if (focused) {
        Run(StartUp());
    } else {
        Halt();
    }
}

void CloudClock::OnDestroy() {
    // If no service ever answered, the stored offset was not read, and writing the zero held here
    // would erase it. A nonzero offset was set by hand and is kept regardless.
    const bool offsetIsKnown = debugTimeLoaded_ || debugTime != TimeSpan{};
    if (instance_ == this && offsetIsKnown)
        Preferences::SetInt64(DEBUG_TIME_KEY, std::int64_t(debugTime.TotalSeconds()));
}

void CloudClock::Restart() {
    Halt();
    Run(StartUp());
}

void CloudClock::Halt() {
    // Without this reset the next StartUp would take the old date as current and skip the fetch.
    currentState = State::NotInitialized;
    StopAllRoutines();
}

void CloudClock::LoadDebugTime() {
    debugTime = TimeSpan::FromSeconds(double(Preferences::GetInt64(DEBUG_TIME_KEY)));
    debugTimeLoaded_ = true;
}

void CloudClock::Reset() {
    Preferences::DeleteKey(DEBUG_TIME_KEY);
    debugTime = {};
    OnReset();
}

Routine CloudClock::StartUp() {
    co_await InitializeDate();
    if (currentState == State::Initialized) {
        RestartTicking();
    } else if (!reconnection_.Running()) {
        Log::Info("Reconectar Automaticamente");
        reconnection_ = Run(AutoReconnection());
    }
}

Routine CloudClock::InitializeDate() {
    // The state stays NotInitialized, so StartUp goes on to AutoReconnection, which replaces the
    // device's time when a service answers. OnInitialize is not sent on this path.
    if (!useCloudClock) {
        cloudClockDate_ = DateTime::Now();
        co_return;
    }
    // Of two overlapping StartUps the first fetches; the second finds Initializing and waits below
    // for the outcome.
    if (currentState == State::NotInitialized) co_await InitializeCloudClock();
    while (currentState == State::Initializing) co_await NextFrame();

    const bool success = currentState == State::Initialized;
    OnInitialize(success, success ? "" : "Failed to Initialize");
}

Routine CloudClock::InitializeCloudClock() {
    currentState = State::Initializing;
    // A copy, because the public list may change while this routine is suspended and would
    // invalidate the loop.
    const std::vector<CloudClockConfiguration> services = cloudClockConfigurationList;
    for (const CloudClockConfiguration& service : services) {
        std::string reply;
        co_await Download(service.url, reply);
        if (TakeDate(service, reply)) {
            LoadDebugTime();
            currentState = State::Initialized;
            co_return;
        }
    }
    currentState = State::FailedToInitialize;
}

// The reply is written into the caller's frame, which must stay alive until this ends. It stays
// empty if every attempt fails, and TakeDate turns that into a failure. With the defaults, a
// silent service takes about 30.45 s: three times 10 s and a 0.15 s pause.
Routine CloudClock::Download(std::string url, std::string& reply) {
    for (int attempt = 1; attempt <= maxRetries; ++attempt) {
        const Http::Pending request = Http::Get(url, requestTimeout);
        const Http::Response response = co_await request;
        if (response.Ok()) {
            reply = response.body;
            co_return;
        }
        Log::Info("{}", response.error);
        Log::Warning("Error Loading Cloud Clock {}. Retrying connection {}", url, attempt);
        co_await Seconds(kRetrySeconds);
    }
}

bool CloudClock::TakeDate(const CloudClockConfiguration& service, const std::string& reply) {
    if (reply.empty()) {
        Log::Error("Error Loading Cloud Clock: {} Error: Empty JSON", service.url);
        return false;
    }
    // The culture settles ambiguous dates: "03/04/2025" is 4 March. Without a date the clock keeps
    // its value and the next service is tried.
    const std::optional<DateTime> date =
        DateTime::Parse(Json::Parse(reply)[service.dateTimeProperty].AsText(), kServiceCulture);
    if (!date) {
        Log::Error("Error Loading Cloud Clock: {} Error:Property {} not found.", service.url, service.dateTimeProperty);
        return false;
    }
    cloudClockDate_ = *date;
    return true;
}

Routine CloudClock::AutoReconnection() {
    co_await InitializeCloudClock();
    co_await Seconds(kReconnectSeconds);
    while (currentState == State::FailedToInitialize) {
        co_await InitializeCloudClock();
        co_await Seconds(kReconnectSeconds);
        if (currentState == State::FailedToInitialize) Log::Info("Falha ao Reconectar Tentando novamente...");
    }
    Log::Info("{}", currentState == State::Initialized ? "Sucesso ao Reconectar..." : "Nao foi possivel conectar");
    RestartTicking();
}

void CloudClock::RestartTicking() {
    // Two tickers would each add the same elapsed time, and the clock would run at double speed.
    ticking_.Stop();
    ticking_ = Run(TickTime());
}

Routine CloudClock::TickTime() {
    float accumulated = 0.f;
    for (;;) {
        accumulated += Time::RealDelta();
        if (accumulated >= tickDelay) {
            // Adds what really passed, not tickDelay: frames of 0.06 s reach 0.18 on the third,
            // and 0.18 s is added. The date moves first, so listeners get the new time.
            cloudClockDate_ = cloudClockDate_ + TimeSpan::FromSeconds(accumulated);
            OnTickTime(GetTime(), std::exchange(accumulated, 0.f));
        }
        co_await NextFrame();
    }
}

}  // namespace KorvelStudios
