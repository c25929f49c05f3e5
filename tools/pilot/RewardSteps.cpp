#include "engine/platform/Preferences.h"
#include "pilot/Pilot.h"
#include "shell/network/CloudClock.h"

using namespace engine;
using KorvelStudios::CloudClock;

// The steps that move the rewards' clock.

namespace pilot {
namespace {

/// Moves the network clock on by its developer's offset, as the debug panel would; the offset outlasts a relaunch.
const Step seedClockHours("seed-clock-hours HOURS", [](const Line& line) {
    const Ref<CloudClock> clock = CloudClock::Instance();
    if (!clock) Fail("there is no network clock");
    clock->debugTime = clock->debugTime + TimeSpan::FromHours(line.Number(0));
    Preferences::SetInt(CloudClock::DEBUG_TIME_KEY, int(clock->debugTime.TotalSeconds()));
});

}  // namespace
}  // namespace pilot
