/*
 * Keeps an online flag by probing pages in a loop, and answers single questions beside it. Probe
 * does the request for both; CheckInternetConnection passes its result to SetConnectedToInternet,
 * which signals changes, while CheckOnce hands it just to the callback.
 */
#include "shell/network/InternetStatus.h"

#include "engine/core/Log.h"
#include "engine/platform/Http.h"
#include "shell/network/ServiceSettings.h"

using namespace engine;

namespace KorvelStudios {

// The result goes out through a reference, so the awaiting routine must keep that variable alive;
// the callers here hold it as a local.
Routine InternetStatus::Probe(std::string url, bool& reached) const {
    co_await EndOfFrame();
    const Http::Pending request = Http::Get(std::move(url), requestTimeout);
    const Http::Response response = co_await request;
    reached = response.Ok();
}

InternetStatus::InternetStatus()
    : primaryProbeUrl(ServiceSettings::Current().primaryProbeUrl),
      secondaryProbeUrl(ServiceSettings::Current().secondaryProbeUrl) {}

void InternetStatus::OnCreate() {
    if (Instance) {
        Log::Error("Singleton already existed");
        Destroy(Ref<Component>(Instance));
    }
    Instance = this;
    // connected_ starts false, so this counts as a change and is signalled before the first probe.
    SetConnectedToInternet(true);
    Run(Monitor());
}

void InternetStatus::SetConnectedToInternet(bool value) {
    // Stores the value and compares it with the old one in one step; a repeated status is neither
    // logged nor signalled.
    if (std::exchange(connected_, value) == value) return;
    Log::Info("Connection Status Changed: {}", value ? "True" : "False");
    OnConnectionStatusChange(value);
}

Routine InternetStatus::Monitor() {
    for (;;) {
        co_await CheckInternetConnection(primaryProbeUrl);
        if (!connected_) co_await CheckInternetConnection(secondaryProbeUrl);
        co_await RealSeconds(poolingRate);
    }
}

Routine InternetStatus::CheckInternetConnection(std::string url) {
    bool reached = false;
    co_await Probe(std::move(url), reached);
    SetConnectedToInternet(reached);
}

void InternetStatus::ForceCheckConnection() {
    Run(CheckInternetConnection(primaryProbeUrl));
}

void InternetStatus::CheckConnectionCallback(Owner owner, std::function<void(bool)> OnCheck) {
    // Needs an existing monitor, since the routine runs on it.
    Instance->Run(Instance->CheckOnce(owner, std::move(OnCheck)));
}

Routine InternetStatus::CheckOnce(Owner owner, std::function<void(bool)> OnCheck) {
    bool reached = false;
    co_await Probe(primaryProbeUrl, reached);
    if (!reached) co_await Probe(secondaryProbeUrl, reached);
    co_await EndOfFrame();
    // The request can take seconds, and the owner may be gone by then; its callback is then
    // dropped.
    if (OnCheck && owner.Alive()) OnCheck(reached);
}

// Sends no probe itself but watches the flag that Monitor updates, and finishes at once if that is
// already true.
Routine InternetStatus::LoopUntilConnectionDetected() {
    const Ref<InternetStatus> monitor = this;
    while (!monitor->connected_) co_await NextFrame();
}

}  // namespace KorvelStudios
