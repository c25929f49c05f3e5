#include "shell/network/TrustedTime.h"

#include "shell/network/CloudClock.h"

using namespace engine;

namespace KorvelStudios {

DateTime TrustedNow() {
    const Ref<CloudClock> clock = CloudClock::Instance();
    if (clock && clock->currentState == CloudClock::State::Initialized) return clock->GetTime();
    return DateTime::Now();
}

double SecondsBetween(const DateTime& from, const DateTime& to) {
    // A rental may have begun on the device's clock and end on the service's, which may keep another zone. A time
    // that names no zone is taken as the wall clock shows it.
    if (from.zoneMinutes && to.zoneMinutes) return (to.ToUtc() - from.ToUtc()).TotalSeconds();
    return (to - from).TotalSeconds();
}

}  // namespace KorvelStudios
