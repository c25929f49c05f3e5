/*
 * Pushes quality, render scale and frame rate to the engine, at Start and again whenever settings
 * are applied. The frame limiter takes precedence over the platform's own rate.
 */
#include "shell/settings/GraphicsSettingsManager.h"

#include "engine/core/Frame.h"
#include "engine/platform/Device.h"
#include "engine/platform/Screen.h"
#include "engine/render/Quality.h"
#include "shell/settings/AutoGraphics.h"
#include "shell/settings/GameSettings.h"
#include "shell/settings/SettingsData.h"

using namespace engine;

namespace KorvelStudios {

namespace {

constexpr float kLowestWidth = 960.f;
constexpr int kSavingFrameRate = 30, kMobileFrameRate = 60, kDesktopFrameRate = 999;

int FrameRate() {
    if (GraphicsData::frame_limiter()) return kSavingFrameRate;
    return Device::IsMobile() ? kMobileFrameRate : kDesktopFrameRate;
}

}  // namespace

bool GraphicsSettingsManager::isPowerDevice() {
    // True for tiers 5 to 7; an undetected 0 counts as weak.
    return AutoGraphics::deviceGraphicLevel > 4;
}

bool GraphicsSettingsManager::isBestQuality() {
    return GraphicsData::quality() > 1;
}

void GraphicsSettingsManager::Start() {
    // Shared by all instances and recorded only while zero, so a later one keeps the first size as
    // its base.
    if (defaultResolution == Vec2()) defaultResolution = Screen::Size();
    UpdateGraphics();
    Settings::GameSettings::OnApplySettings.Connect(this, &GraphicsSettingsManager::RefreshGraphics);
}

void GraphicsSettingsManager::UpdateGraphics() {
    if (Quality::Level() != GraphicsData::quality()) Quality::SetLevel(GraphicsData::quality());
    SetResolution(GraphicsData::resolution());
    Application::SetTargetFrameRate(FrameRate());
}

void GraphicsSettingsManager::SetResolution(float factor) {
    // On a screen 1920 wide, 0.65 lies halfway: 1440 pixels, a scale of 0.75.
    const float width = Lerp(kLowestWidth, defaultResolution.x, (factor - 0.3f) / 0.7f);
    Quality::SetRenderScale(width / defaultResolution.x);
}

}  // namespace KorvelStudios
