#include "pilot/Launch.h"

#include <cstdlib>

#include "engine/data/DateTime.h"
#include "engine/input/InputDevices.h"
#include "engine/math/Random.h"
#include "engine/platform/OpenUrl.h"
#include "engine/render/Graphics.h"
#include "pilot/Pilot.h"

using namespace engine;

namespace pilot {
namespace {

constexpr int kBrasiliaMinutes = -180;

std::string lastUrl;
const Reading openedUrl("url", [] { return Json(lastUrl); });

}  // namespace

void Launch(app::LaunchOptions options, int launches) {
    Random::Shared() = Random(TheSettings().seed + launches);
    DateTime start = *DateTime::From(2026, 3, 14, 9) + TimeSpan::FromHours(launches);
    start.zoneMinutes = kBrasiliaMinutes;
    DateTime::SimulateWallClock(start);
    InterceptOpenUrl([](const std::string& url) { lastUrl = url; });

    const DeviceDescription plain;
    options.device.systemMemory = plain.systemMemory;
    options.device.processorCount = plain.processorCount;
    app::Launch(options);
    // With a window the system's own queue is read as well, so that devices made up inside it reach the game the way
    // real ones do.
    if (options.display != app::Display::None) ListenToInputDevices();
    Graphics::SetDrawing(false);
}

std::filesystem::path MakeTemporaryFolder() {
    std::string folder = std::filesystem::temp_directory_path() / "tarvane-pilot-XXXXXX";
    if (!mkdtemp(folder.data())) Fail("cannot make a folder like {}", folder);
    return folder;
}

}  // namespace pilot
