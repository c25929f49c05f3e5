#include <chrono>
#include <fstream>
#include <numeric>

#include "engine/core/Frame.h"
#include "engine/core/Time.h"
#include "engine/render/Graphics.h"
#include "jobs_world/map/MinimapRoute.h"
#include "kits/traffic/TrafficSystem.h"
#include "pilot/Pilot.h"
#include "shell/settings/GameSettings.h"

using namespace engine;
using KorvelStudios::Settings::GameSettings;

// The steps and keys of the benchmark. Only the game's frames are timed, not what the pilot does between them.

namespace pilot {
namespace {

struct Lap {
    std::vector<double> frames;  ///< seconds
    int mostDrawCalls = 0, mostTriangles = 0;
    double trafficSum = 0;
    double processorSeconds = 0, mainThreadSeconds = 0;
    double memoryAtStart = 0;

    double Total() const { return std::accumulate(frames.begin(), frames.end(), 0.0); }
    double SpeedUp() const { return double(frames.size()) * kFrameSeconds / Total(); }
    double Percentile(double share) const { return PercentileOf(frames, share); }

    static double PercentileOf(std::vector<double> values, double share) {
        if (values.empty()) Fail("no frame was timed");
        std::ranges::sort(values);
        return values.at(std::size_t(share * double(values.size() - 1)));
    }
};
Lap lap;
/// Laps that were ended, for figures that a single short lap would leave to chance.
std::vector<Lap> laps;

double MemoryMib(std::string_view field) {
    std::ifstream status("/proc/self/status");
    double kib = 0;
    for (std::string word; status >> word;)
        if (word == field && status >> kib) return kib / 1024.0;
    Fail("the system does not report {}", field);
}

double SecondsOn(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return double(time.tv_sec) + double(time.tv_nsec) * 1e-9;
}

void RunTimedFrame() {
    const double processor = SecondsOn(CLOCK_PROCESS_CPUTIME_ID), mainThread = SecondsOn(CLOCK_THREAD_CPUTIME_ID);
    const auto start = std::chrono::steady_clock::now();
    Frame::Run(kFrameSeconds);
    lap.frames.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    lap.mainThreadSeconds += SecondsOn(CLOCK_THREAD_CPUTIME_ID) - mainThread;
    lap.processorSeconds += SecondsOn(CLOCK_PROCESS_CPUTIME_ID) - processor;
    lap.mostDrawCalls = std::max(lap.mostDrawCalls, Graphics::LastFrame().drawCalls);
    lap.mostTriangles = std::max(lap.mostTriangles, Graphics::LastFrame().triangles);
    if (kits::TrafficSystem::Instance) lap.trafficSum += double(kits::TrafficSystem::Instance->ActiveCars().size());
}

Json Rounded(double value) {
    return std::round(value * 100.0) / 100.0;
}

const Step stopwatch("stopwatch [drawing]", [](const Line& line) {
    if (line.Count() == 1 && !Graphics::Available()) Fail("drawing needs --render");
    Graphics::SetDrawing(line.Count() == 1);
    // The first frames that are drawn compile shaders and upload meshes.
    RunFrames(10);
    lap = {.memoryAtStart = MemoryMib("VmRSS:")};
    TheSettings().runFrame = RunTimedFrame;
});

/// Stops timing, and keeps the lap for the readings of all laps. The frames until the next stopwatch are not timed.
const Step endLap("end-lap", [](const Line&) {
    if (lap.frames.empty()) Fail("no lap is running");
    laps.push_back(std::exchange(lap, {}));
    TheSettings().runFrame = [] { Frame::Run(kFrameSeconds); };
});

/// Processor time for each frame, of all threads and of the main one. Unlike lap.fps they hold on a busy machine.
const Reading processorTime("lap.cpu_ms",
                            [] { return Rounded(1000 * lap.processorSeconds / double(lap.frames.size())); });
const Reading mainThreadTime("lap.main_cpu_ms",
                             [] { return Rounded(1000 * lap.mainThreadSeconds / double(lap.frames.size())); });

const Step seedSetting("seed-setting KEY VALUE", [](const Line& line) {
    GameSettings::settingsData.Set(line.Text(0), Json::Parse(line.Text(1)));
    GameSettings::SavePrefs();
    GameSettings::Apply();
});

/// Whatever the settings and the zones ask for.
const Step seedTraffic("seed-traffic COUNT", [](const Line& line) {
    Frame::AddSystem(Phase::Input, [count = int(line.Number(0))] {
        if (kits::TrafficSystem::Instance) kits::TrafficSystem::Instance->SetMaxVehicles(count);
    });
});

const Step seedRoute("seed-route X Z", [](const Line& line) {
    KorvelStudios::MinimapRoute::CalculeGPSRoute({line.Number(0), 0.f, line.Number(1)});
});

/// The median lap, and the slow frames of all laps together.
const Reading lapsSpeedUp("laps.x_realtime", [] {
    std::vector<double> speedUps;
    for (const Lap& each : laps) speedUps.push_back(each.SpeedUp());
    return Rounded(Lap::PercentileOf(speedUps, 0.5));
});
const Reading lapsSlowFrame("laps.p99_ms", [] {
    std::vector<double> frames;
    for (const Lap& each : laps) frames.insert(frames.end(), each.frames.begin(), each.frames.end());
    return Rounded(Lap::PercentileOf(frames, 0.99) * 1000.0);
});
const Reading lapsCount("laps.count", [] { return int(laps.size()); });

const Reading fps("lap.fps", [] { return Rounded(double(lap.frames.size()) / lap.Total()); });
const Reading speedUp("lap.x_realtime", [] { return Rounded(lap.SpeedUp()); });
const Reading slowFrame("lap.p99_ms", [] { return Rounded(lap.Percentile(0.99) * 1000.0); });
const Reading medianFrame("lap.median_ms", [] { return Rounded(lap.Percentile(0.5) * 1000.0); });
const Reading longestFrame("lap.longest_s", [] { return Rounded(lap.Percentile(1.0)); });
const Reading drawCalls("lap.draw_calls", [] { return lap.mostDrawCalls; });
const Reading triangles("lap.triangles", [] { return lap.mostTriangles; });
const Reading traffic("lap.traffic", [] { return Rounded(lap.trafficSum / double(lap.frames.size())); });
const Reading growth("lap.rss_growth_mib", [] { return Rounded(MemoryMib("VmRSS:") - lap.memoryAtStart); });
const Reading peak("peak_rss_mib", [] { return Rounded(MemoryMib("VmHWM:")); });

}  // namespace
}  // namespace pilot
