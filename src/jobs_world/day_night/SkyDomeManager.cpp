/*
 * Samples the sky's hour a few times a second, stores day or night in a static that others read,
 * and announces changes. The state is updated before any signal goes out, so listeners can rely on
 * IsNight. Start announces once without a change, to bring everything in line with the first hour.
 */
#include "jobs_world/day_night/SkyDomeManager.h"

#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "jobs_world/day_night/WorldLightObject.h"
#include "jobs_world/day_night/WorldTimeManager.h"
#include "kits/sky/SkyDome.h"
#include "shell/settings/AutoGraphics.h"
#include "shell/settings/GameSettings.h"
#include "shell/settings/SettingsData.h"

using namespace engine;

namespace KorvelStudios {
namespace {

constexpr float kCheckSeconds = 0.2f;
// Hours with decimals: 5:15 and 17:15, both counted as night.
constexpr float kNightEnds = 5.25f, kNightBegins = 17.25f;
constexpr float kFlareShare = 0.5f;
constexpr int kSoftShadowDeviceLevel = 5;

}  // namespace

void SkyDomeManager::OnCreate() {
    if (!Instance) Instance = this;
    sky = object().Get<kits::SkyDome>();
    // Needs a SkyDome with a light on the same object; only the flare may be missing.
    sunLight = sky->light;
    lensFlareLight = sunLight->object().Get<LensFlare>();
}

void SkyDomeManager::Start() {
    Settings::GameSettings::OnApplySettings.Connect(this, &SkyDomeManager::RefreshGraphics);
    RefreshGraphics();
    UpdateDayNight();
    OnChangeDayNight();
    SetTrafficLights(IsNight());
}

void SkyDomeManager::OnDisable() {
    Settings::GameSettings::OnApplySettings.Disconnect(this);
}

/// The keyword is global, and the menu that comes next has no night.
void SkyDomeManager::OnDestroy() {
    Shaders::GlobalKeywords().Set(ENVIRONMENTNIGHT_SHADERHASH, false);
}

void SkyDomeManager::LateUpdate() {
    lapsedTime_ += Time::RealDelta();
    if (lapsedTime_ < kCheckSeconds) return;
    lapsedTime_ = 0.f;

    if (lensFlareLight) lensFlareLight->intensity = sunLight->intensity * kFlareShare;
    // Must come before UpdateDayNight, which overwrites the stored state that this compares with
    // the sky.
    const bool changed = IsChangedDayNightTime();
    UpdateDayNight();
    if (!changed) return;
    OnChangeDayNight();
    SetTrafficLights(IsNight());
}

void SkyDomeManager::RefreshGraphics() {
    // Soft shadows take both a quality above 0 and a strong enough device; otherwise they are
    // hard. Shadows switched off in the settings win over both.
    const bool soft = GraphicsData::quality() > 0 && AutoGraphics::deviceGraphicLevel >= kSoftShadowDeviceLevel;
    sunLight->shadows = !GraphicsData::shadows() ? LightShadows::None : soft ? LightShadows::Soft : LightShadows::Hard;
}

void SkyDomeManager::UpdateDayNight() {
    const float hour = sky->Hour();
    // Night spans midnight, hence the "or": 23 and 3 are night, 12 is day.
    DayNight = hour <= kNightEnds || hour >= kNightBegins ? DayNightType::Night : DayNightType::Day;
}

bool SkyDomeManager::IsChangedDayNightTime() const {
    return sky->IsNight() != IsNight();
}

// Does not raise SetTrafficLights; Start and LateUpdate do that right after calling this.
void SkyDomeManager::OnChangeDayNight() {
    UpdatePoleLamps();
    WorldTimeManager::onDayNightChange();
    Shaders::GlobalKeywords().Set(ENVIRONMENTNIGHT_SHADERHASH, IsNight());
    WorldLightObject::UpdateAllLights();
}

}  // namespace KorvelStudios
