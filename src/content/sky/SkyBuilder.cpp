/*
 * Builds the sky of a scene: a sun light with its flares, the dome that drives it, and the
 * managers of world time. The cycle is a shared asset, which RegisterSky loads ahead of the first
 * AddSky.
 */
#include "content/sky/SkyBuilder.h"

#include "engine/core/Assets.h"
#include "engine/data/DataFile.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "jobs_world/day_night/SkyDomeManager.h"
#include "jobs_world/day_night/WorldLooks.h"
#include "jobs_world/day_night/WorldTimeManager.h"
#include "kits/sky/SkyDome.h"

using namespace engine;
using namespace KorvelStudios;

namespace content {
namespace {

std::shared_ptr<kits::SkyCycle> Cycle() {
    return Assets::Shared<kits::SkyCycle>("Sky", [] { return DataFile::Load("sky.json").As<kits::SkyCycle>(); });
}

}  // namespace

void RegisterSky() {
    Cycle();
}

kits::SkyDome& AddSky(std::optional<float> fixedHour) {
    SceneObject& root = SceneObject::Create("Sky");
    Light& light = root.AddChild("Light").Add<Light>();
    light.type = LightType::Directional;
    light.object().Add<LensFlare>();
    light.object().Add<SkyLightFlare>();

    auto& sky = root.Add<kits::SkyDome>(Cycle());
    sky.environment = root.Add<Environment>();
    sky.light = light;
    // The test is whether an hour was given, not its value: 0 stops the clock at midnight, while
    // no hour leaves it running from the dome's own hour.
    sky.progressTime = !fixedHour;
    sky.SetHour(fixedHour.value_or(sky.Hour()));
    root.Add<WorldTimeManager>();
    root.Add<SkyDomeManager>();
    return sky;
}

}  // namespace content
