#include "shell/settings/GraphicsWarmUp.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "shell/flow/SceneHandler.h"
#include "shell/settings/GameSettings.h"
#include "shell/settings/SettingsData.h"

using namespace engine;

namespace KorvelStudios {

namespace {

/// The next step to try once the current one proves too slow; absent when nothing is left to measure.
constexpr std::string_view kPreference = "graphics_warm_up";

struct Step {
    float resolution;  ///< 0.3 draws 960 pixels across, the fewest
    int quality;
    int postProcess;
    float renderDistance;
};

/// Each cheaper than the one before: first fewer pixels and no smoothing of edges, which in software costs a fifth of
/// the frame (the lowest quality also halves the town's textures, as the picture is smaller), then the grade without
/// bloom, then nothing.
constexpr Step kSteps[GraphicsWarmUp::kStepCount] = {
    {.resolution = 0.3f, .quality = 0, .postProcess = 2, .renderDistance = 280.f},
    {.resolution = 0.3f, .quality = 0, .postProcess = 1, .renderDistance = 250.f},
    {.resolution = 0.3f, .quality = 0, .postProcess = 0, .renderDistance = 200.f},
};

}  // namespace

FrameRateProbe::Verdict FrameRateProbe::Add(double seconds) {
    if (skipped_ < kSkippedFrames) {
        ++skipped_;
        return Verdict::Measuring;
    }
    frames_.push_back(seconds);
    if (std::ssize(frames_) < kMeasuredFrames) return Verdict::Measuring;
    const auto nth = frames_.begin() + std::ptrdiff_t(kShare * double(frames_.size() - 1));
    std::ranges::nth_element(frames_, nth);
    const bool sustained = *nth <= budget_;
    Restart();
    return sustained ? Verdict::Sustained : Verdict::TooSlow;
}

void FrameRateProbe::Restart() {
    skipped_ = 0;
    frames_.clear();
}

void FrameRateProbe::SetNight(bool night) {
    budget_ = night ? kBudgetSeconds : kBudgetSeconds / kNightCost;
}

void GraphicsWarmUp::Arm(bool software) {
    if (software) {
        Preferences::SetInt(kPreference, 1);
    } else {
        Preferences::DeleteKey(kPreference);
    }
}

bool GraphicsWarmUp::Pending() {
    return Preferences::HasKey(kPreference);
}

void GraphicsWarmUp::ApplyStep(int step) {
    Json& settings = Settings::GameSettings::settingsData;
    const Step& cheaper = kSteps[std::clamp(step, 1, kStepCount) - 1];
    settings.Set("resolution", std::min(GraphicsData::resolution(), cheaper.resolution));
    settings.Set("quality", std::min(GraphicsData::quality(), cheaper.quality));
    settings.Set("post_process", std::min(GraphicsData::post_process(), cheaper.postProcess));
    settings.Set("render_distance", std::min(GraphicsData::render_distance(), cheaper.renderDistance));
}

void GraphicsWarmUp::Start() {
    Settings::GameSettings::OnApplySettings.Connect(this, &GraphicsWarmUp::OnApplySettings);
}

void GraphicsWarmUp::OnApplySettings() {
    if (!applyingStep_) Preferences::DeleteKey(kPreference);
}

void GraphicsWarmUp::OnEnable() {
    probe_.Restart();
    last_ = {};
}

void GraphicsWarmUp::Update() {
    if (!measuring || !Pending()) return;
    // Only frames of the town in play tell what the player will get: not undrawn ones, nor those of a load.
    if (!Graphics::IsDrawing() || !Camera::Main() || SceneHandler::isLoadingScene || SceneHandler::loadingScene) {
        last_ = {};
        return;
    }
    const auto now = std::chrono::steady_clock::now();
    const auto last = std::exchange(last_, now);
    if (last == std::chrono::steady_clock::time_point{}) return;

    probe_.SetNight(Shaders::GlobalKeywords().Has("_ENVIRONMENT_NIGHT"));
    const FrameRateProbe::Verdict verdict = probe_.Add(std::chrono::duration<double>(now - last).count());
    if (verdict == FrameRateProbe::Verdict::Measuring) return;
    const int step = Preferences::GetInt(kPreference);
    const int next = Advance(verdict, step);
    if (next == 0) {
        Preferences::DeleteKey(kPreference);
        Log::Info("Graphics measured: {} of {} cheaper steps taken", std::clamp(step - 1, 0, kStepCount), kStepCount);
        return;
    }
    Preferences::SetInt(kPreference, next);
    applyingStep_ = true;
    Settings::GameSettings::Apply();
    applyingStep_ = false;
}

int GraphicsWarmUp::Advance(FrameRateProbe::Verdict verdict, int step) {
    if (verdict == FrameRateProbe::Verdict::Measuring) return step;
    if (verdict == FrameRateProbe::Verdict::Sustained || step < 1 || step > kStepCount) return 0;
    ApplyStep(step);
    return step + 1;
}

}  // namespace KorvelStudios
