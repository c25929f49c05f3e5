/*
 * Advances the hour and the drift of the clouds with game time, and writes the look of that hour
 * to the environment and the light. Setting the hour paints at once, and Update paints every
 * frame, so changes made by hand to those settings do not last.
 */
#include "kits/sky/SkyDome.h"

#include "engine/render/Environment.h"
#include "engine/render/Light.h"

using namespace engine;

namespace kits {
namespace {

/// The light never comes from lower than this, or shadows would run the length of the town.
constexpr float kLowestLight = 0.2f;

}  // namespace

void SkyDome::SetHour(float hour) {
    // Should a tiny negative hour round up to 24 in Repeat, the outer fmod makes it 0.
    hour_ = std::fmod(Repeat(hour, 24.f), 24.f);
    Paint();
}

void SkyDome::Update() {
    // With a day of 24 minutes, one second is 1/60 of an hour.
    const float hours = Time::Delta() * 24.f / (cycle_->dayMinutes * 60.f);
    if (progressTime) hour_ = std::fmod(hour_ + hours, 24.);
    // The clouds drift on even while the hour is held.
    cloudOffset_ = glm::fract(cloudOffset_ + cycle_->windPerHour * hours);
    Paint();
}

void SkyDome::Paint() {
    // The first paint, on creation, may come before both references are set; a later Update then
    // catches up.
    if (!environment || !light) return;
    const SkyCycle& day = *cycle_;
    const float hour = Hour();
    const Vec3 sun = day.SunDirection(hour);
    // Opposite the sun but lower, where a driver sees it.
    const Vec3 moon = Normalized(-sun * Vec3(1.f, 0.45f, 1.f));

    environment->settings = {.zenith = day.zenith.Evaluate(hour),
                             .horizon = day.horizon.Evaluate(hour),
                             .ground = day.ground.Evaluate(hour),
                             .sunGlow = day.sunGlow.Evaluate(hour),
                             .ambientSky = day.ambientSky.Evaluate(hour),
                             .ambientGround = day.ambientGround.Evaluate(hour),
                             .sunDirection = sun,
                             .sunDisc = day.sunDisc.Evaluate(hour),
                             .moonDirection = moon,
                             .stars = day.stars.Evaluate(hour),
                             .cloudCover = day.cloudCover,
                             .cloudLight = day.cloudLight.Evaluate(hour),
                             .cloudShade = day.cloudShade.Evaluate(hour),
                             .cloudOffset = cloudOffset_};

    Vec3 toLight = sun.y >= 0.f ? sun : moon;
    // Lifts a low light smoothly and hardly changes a high one: a height of 0 becomes 0.2, and
    // 0.87 becomes about 0.89.
    toLight.y = std::hypot(toLight.y, kLowestLight);
    light->transform().SetRotation(LookRotation(-toLight));
    light->color = day.lightColor.Evaluate(hour);
    light->intensity = day.lightIntensity.Evaluate(hour);
}

}  // namespace kits
