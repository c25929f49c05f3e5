/*
 * Runs the sky's clock and checks what hangs on it: the light's direction, street lamps, the
 * shaders' night keyword, the signal to traffic lights and the sun's shadows. Tests add the sky
 * and lamps, move the hour by playing time or with SetHour, then let frames pass so that the
 * change reaches its listeners. The last test leaves the clock aside and checks materials.
 */
#include "content/sky/SkyBuilder.h"
#include "engine/core/Scene.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshTools.h"
#include "engine/render/Texture.h"
#include "jobs_world/day_night/SkyDomeManager.h"
#include "jobs_world/day_night/WorldLightObject.h"
#include "jobs_world/day_night/WorldLooks.h"
#include "kits/sky/SkyDome.h"
#include "shell/settings/AutoGraphics.h"
#include "shell/settings/GameSettings.h"
#include "support/Play.h"

using namespace engine;
using namespace KorvelStudios;

namespace {

Light& AddStreetLamp() {
    Light& light = SceneObject::Create("lamp").Add<Light>();
    light.object().Add<WorldLightObject>();
    return light;
}

// The keyword is global to the shaders, not part of a scene, so it has to be cleared when the sky
// goes.
bool ShadersSeeNight() {
    return Shaders::GlobalKeywords().Has("_ENVIRONMENT_NIGHT");
}

TEST(DayAndNight, ADayStartsAtNineLastsTwentyFourMinutesAndStandsStillInAPause) {
    kits::SkyDome& sky = content::AddSky();
    EXPECT_EQ(sky.Hour(), 9.f);
    // One hour of the sky takes 60 seconds: 9 + 180 / 60 = 12.
    test::Play(180.f, 0.2f);
    EXPECT_NEAR(sky.Hour(), 12.f, 0.01f);
    EXPECT_LT(sky.light->transform().Forward().y, -0.8f);

    Time::SetScale(0.f);
    test::Play(30.f, 0.2f);
    EXPECT_NEAR(sky.Hour(), 12.f, 0.01f);
    Time::SetScale(1.f);
    // Thirteen more hours make 25, which wraps to 1.
    test::Play(13 * 60.f, 0.2f);
    EXPECT_NEAR(sky.Hour(), 1.f, 0.01f);
    EXPECT_LT(sky.light->transform().Forward().y, 0.f) << "the moon shines from above too";
}

TEST(DayAndNight, LampsShadersAndTrafficSwitchOnceAtEachThreshold) {
    kits::SkyDome& sky = content::AddSky(12.f);
    const Light& gone = AddStreetLamp();
    const Light& lamp = AddStreetLamp();
    std::vector<bool> toldTraffic;
    SkyDomeManager::SetTrafficLights.Connect(sky, [&](bool night) { toldTraffic.push_back(night); });
    test::PlayFrames(1);
    // A lamp destroyed before the first switch must not hinder the one that remains.
    Destroy(gone.object());

    for (const auto& [hour, night] :
         {std::pair(17.24f, false), {17.25f, true}, {0.f, true}, {5.25f, true}, {5.26f, false}}) {
        sky.SetHour(hour);
        test::Play(0.7f);
        EXPECT_EQ(lamp.Enabled(), night) << hour;
        EXPECT_EQ(ShadersSeeNight(), night) << hour;
    }
    // Five hours give three calls: day at the start, night at 17.25 and day at 5.26. Midnight and
    // 5.25 are still night, so they repeat nothing.
    EXPECT_THAT(toldTraffic, testing::ElementsAre(false, true, false));
}

TEST(DayAndNight, ASceneThatStartsAtNightIsLitAtOnceAndLeavesNoNightBehind) {
    bool trafficLit = false;
    SkyDomeManager::SetTrafficLights.Connect(Scenes::Active(), [&](bool night) { trafficLit = night; });
    const Light& before = AddStreetLamp();
    const kits::SkyDome& sky = content::AddSky(23.f);
    // One lamp exists before the sky and this one comes after it, switched off by hand, so neither
    // order of creation may leave a lamp dark.
    Light& after = AddStreetLamp();
    after.SetEnabled(false);
    test::PlayFrames(1);
    EXPECT_TRUE(before.Enabled() && after.Enabled() && trafficLit && ShadersSeeNight());

    Destroy(sky.object());
    test::PlayFrames(1);
    EXPECT_FALSE(ShadersSeeNight());
}

TEST(DayAndNight, TheSunsShadowsFollowTheSettingsAndTheDevice) {
    const kits::SkyDome& sky = content::AddSky();
    test::PlayFrames(1);
    struct Case {
        bool shadows;
        int quality, device;
        LightShadows expected;
    };
    // With shadows on, these cases give Soft from quality 1 and device level 5 upwards; falling
    // short in either gives Hard.
    for (const Case& c : {Case{true, 2, 5, LightShadows::Soft},
                          {false, 2, 7, LightShadows::None},
                          {true, 0, 7, LightShadows::Hard},
                          {true, 1, 7, LightShadows::Soft},
                          {true, 2, 4, LightShadows::Hard}}) {
        Settings::GameSettings::settingsData.Set("shadows", c.shadows);
        Settings::GameSettings::settingsData.Set("quality", c.quality);
        AutoGraphics::deviceGraphicLevel = c.device;
        Settings::GameSettings::OnApplySettings();
        EXPECT_EQ(sky.light->shadows, c.expected) << c.quality << " on " << c.device;
    }
}

TEST(DayAndNight, AnObjectsOwnLookLeavesTheSharedMaterialAlone) {
    const MaterialPtr shared = Material::Lit();
    auto& sign = SceneObject::Create("sign").Add<MeshRenderer>(MeshTools::Quad(), shared);
    sign.object().Add<EmissiveMaterialWorldObject>().emissionMap = Texture::SoftDisc();
    sign.object().Add<BillboardIcon>().color = kBlack;
    test::PlayFrames(1);
    EXPECT_EQ(sign.GetMaterial()->GetTexture("_EmissionMap"), Texture::SoftDisc());
    EXPECT_EQ(sign.overrides.GetColor("_Color"), kBlack);
    EXPECT_FALSE(shared->Has("_EmissionMap"));
    // The icon was given a colour and no texture, so no texture override may appear.
    EXPECT_FALSE(sign.overrides.Has("_MainTex"));
}

}  // namespace
