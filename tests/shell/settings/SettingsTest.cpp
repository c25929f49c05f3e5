/*
 * Follows settings from stored text, or from the settingsData document, to where they take effect:
 * parameters, render quality, cameras, the post volume and the mixers. Setting a value in the
 * document is only half of a change; GameSettings::Apply carries it onward, which is why Change
 * does both. The tests read the result at the far end and not in the document, so a value that is
 * out of range or of the wrong type shows as what the game really uses. The device description
 * matters too, since tier and defaults come from it.
 */
#include "art/sound/Mixers.h"
#include "content/shell/ShellScenes.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Frame.h"
#include "engine/core/Scene.h"
#include "engine/platform/Device.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/PostVolume.h"
#include "engine/render/Quality.h"
#include "shell/adverts/AdManager.h"
#include "shell/flow/PauseGameManager.h"
#include "shell/settings/AutoGraphics.h"
#include "shell/settings/CameraObject.h"
#include "shell/settings/GameSettings.h"
#include "shell/settings/Parameters.h"
#include "shell/settings/SettingsData.h"
#include "support/Play.h"
#include "support/Shell.h"

using namespace engine;
using namespace KorvelStudios;

using KorvelStudios::Settings::GameSettings;

namespace {

void Change(std::initializer_list<std::pair<const char*, Json>> values) {
    // All the values go in before the single Apply, so the game does not see a half-made change.
    for (const auto& [key, value] : values) GameSettings::settingsData.Set(key, value);
    GameSettings::Apply();
}

float VehicleLevel() {
    return art::Mixers::Vehicle()->GetFloat("Volume").value();
}

float MenuMusicLevel() {
    return art::Mixers::Game()->GetFloat("MusicMenuVolume").value();
}

}  // namespace

TEST(Settings, TheTierIsTheFirstWhoseBoundsTheDeviceExceeds) {
    // Neighbouring rows differ in little, to show one bound at a time. 8000 instead of 8192 costs
    // a tier, 7 to 6. A last number of 6 instead of 8 gives 5 on Android but still 7 on the
    // iPhone, so bounds depend on the platform. Software graphics memory brings the same Linux
    // machine from 7 down to 4, and a last number of 2 holds it at 1 whatever else it has.
    const std::pair<DeviceDescription, int> cases[] = {
        {{Platform::Android, 8192, 2048, 8}, 7},
        {{Platform::Android, 8000, 2048, 8}, 6},
        {{Platform::Android, 8192, 2048, 6}, 5},
        {{Platform::IPhone, 8192, 2048, 6}, 7},
        {{Platform::Linux, 32768, DeviceDescription::kSoftwareGraphicsMemory, 16}, 4},
        {{Platform::Linux, 32768, DeviceDescription::kHardwareGraphicsMemory, 16}, 7},
        {{Platform::Linux, 4096, 1000, 4}, 3},
        {{Platform::Android, 2000, 512, 4}, 2},
        {{Platform::Linux, 32768, 8192, 2}, 1},
    };
    for (const auto& [device, tier] : cases) {
        Device::Current() = device;
        EXPECT_EQ(AutoGraphics::AutoGraphicsDetect(), tier);
    }
}

TEST(Settings, AnUnreadableDocumentIsReplacedByTheDevicesDefaults) {
    // Fixes the device, so that the defaults do not depend on the machine that runs the test. They
    // come out low: resolution 0.2, distance 150, no shadows.
    Device::Current().processorCount = 2;
    Preferences::SetString("game_settings", "{\"quality\":");
    // Loading also writes: the broken text is replaced under the same key by a complete document.
    // The comparison is by text, so the order of the keys counts as well.
    GameSettings::LoadPrefs();
    EXPECT_EQ(Preferences::GetString("game_settings"),
              R"({"MasterVolume":1,"UiSfxVolume":1,"VehicleVolume":1,"MenuMusicVolume":1,"PlayerMusicVolume":1,)"
              R"("fp_char":1,"tp_car":1,"fp_car":1,"veh_squeme":0,"steer_sensi":1,"gyro_sensi":1,"manual_trans":false,)"
              R"("gyro_calibration":{"x":0,"y":0,"z":0},"resolution":0.2,"quality":0,"shadows":false,)"
              R"("render_distance":150,"post_process":0,"framelimiter":true,"traffic_density":0.2,"speed_fx":false,)"
              R"("dust_particles":0,"fpv_hands":true,"cam_steer_move":true,"dinamic_cam":true})");
}

TEST(Settings, DamagedValuesReadAsMissingOrAreHeldInRange) {
    // Bad values take two ways. A wrong type reads as missing and gets the default ("no" gives
    // true, [] gives 0.5), while a number out of range is held (quality 9 becomes 2). A
    // sensitivity of 0 comes out as 1. The sound values 2 and false must pass unchanged.
    Preferences::SetString("game_settings", R"({"quality":9,"fp_car":0,"tp_car":2,"fpv_hands":"no","dinamic_cam":false,
        "traffic_density":[],"gyro_calibration":3,"MasterVolume":-1,"VehicleVolume":-1})");
    test::StartGameIn(test::kEmptyLot);
    EXPECT_EQ(Quality::Level(), 2);
    EXPECT_EQ(GraphicsData::render_distance(), 200.f);
    EXPECT_EQ(ControlsParameters::fp_cam_veh_sensi, 1.f);
    EXPECT_EQ(ControlsParameters::tp_cam_veh_sensi, 2.f);
    EXPECT_TRUE(GameplaySettingsParameters::fp_hands && !GameplaySettingsParameters::cam_dinamic);
    EXPECT_EQ(GraphicsParameters::trafficDensity, 0.5f);
    // Each volume has to be held at 0 before they are combined: -1 times -1 would be 1, full
    // volume, instead of silence.
    EXPECT_EQ(VehicleLevel(), -90.f);
}

TEST(Settings, AbsurdNumbersAreHeldWithinWhatTheScreenOffers) {
    // Values far past either end land on the nearest limit: 1e30 on 1 and on 3, -7 on 130, 99 on 2
    // and 12 on 1.
    Change({{"traffic_density", 1e30},
            {"render_distance", -7},
            {"veh_squeme", 99},
            {"fp_car", 1e30},
            {"MasterVolume", 12}});
    EXPECT_EQ(GraphicsParameters::trafficDensity, 1.f);
    EXPECT_EQ(GraphicsData::render_distance(), 130.f);
    EXPECT_EQ(ControlsParameters::control_scheme, 2);
    EXPECT_EQ(ControlsParameters::fp_cam_veh_sensi, 3.f);
    EXPECT_EQ(AudioData::master(), 1.f);
}

TEST(Settings, EveryViewAndEverySoundOfTheCityObeys) {
    test::StartGameIn(content::kCityScene);
    test::Play(1.f);
    // Inactive objects are included, since a view or a sound that is switched on later must obey
    // as well.
    for (const Ref<Camera>& camera : Scenes::FindAll<Camera>(Inactive::Include)) {
        const SceneObject& object = camera->object();
        // Reads as an implication: a camera with the main tag must carry a CameraObject, which
        // brings it the settings; other cameras pass.
        EXPECT_TRUE(object.Tag() != Camera::kMainTag || object.Get<CameraObject>()) << object.Path();
    }
    for (const Ref<AudioSource>& source : Scenes::FindAll<AudioSource>(Inactive::Include)) {
        EXPECT_TRUE(source->group) << source->object().Path();
    }
    Change({{"render_distance", 333}});
    EXPECT_EQ(Camera::Main()->farClip, 333.f);
}

TEST(Settings, GraphicsChangesReachTheScreenTheCamerasAndTheVolume) {
    Screen::SetSize({2400, 1080});
    test::StartGameIn(test::kEmptyLot);
    const Camera& camera = SceneObject::Create("camera").Add<Camera>();
    camera.object().Add<CameraObject>();
    test::PlayFrames(1);
    const PostVolume& volume = *PostVolume::Current();

    Change({{"resolution", 0.65f}, {"quality", 0}, {"post_process", 1}, {"shadows", true}, {"framelimiter", true}});
    // The rendered share is not the setting itself: 0.65 gives 1680 of 2400, a share of 0.7, and
    // 0.2 further down gives 960, a share of 0.4. Height follows by the same factor.
    EXPECT_EQ(Quality::RenderSize(), Int2(1680, 756));
    EXPECT_EQ(Quality::Level(), 0);
    EXPECT_EQ(Application::TargetFrameRate(), 30);
    EXPECT_TRUE(camera.allowHdr && camera.renderShadows && volume.colorAdjustments.contrast.enabled);
    EXPECT_FALSE(volume.bloom.active);

    // The settings change while the camera is inactive, so it has to catch up when it is switched
    // on again.
    camera.object().SetActive(false);
    Change({{"resolution", 0.2f}, {"post_process", 2}, {"render_distance", 130}});
    camera.object().SetActive(true);
    EXPECT_EQ(Quality::RenderSize(), Int2(960, 432));
    EXPECT_EQ(camera.farClip, 130.f);
    EXPECT_TRUE(volume.bloom.active && !camera.allowHdr);
}

TEST(Settings, APauseMutesTheVehiclesAndAnAdvertEverything) {
    test::StartGameIn(test::kEmptyLot);
    Change({{"MasterVolume", 0.5f}, {"VehicleVolume", 0.5f}});
    // Master and vehicle volumes multiply, 0.5 * 0.5 = 0.25, and the level is 20 * ln(0.25) =
    // -27.73. It is the natural logarithm; base ten would give -12.04.
    EXPECT_NEAR(VehicleLevel(), -27.73f, 0.01f);

    PauseGameManager::SetPaused(true);
    EXPECT_EQ(VehicleLevel(), -90.f);
    // Music goes on during a pause at 20 * ln(0.5) = -13.86, from the master volume alone. The
    // advert below silences it as well.
    EXPECT_NEAR(MenuMusicLevel(), -13.86f, 0.01f);
    PauseGameManager::SetPaused(false);

    AdManager::ShowRewardAd(Owner::Forever(), {});
    EXPECT_EQ(MenuMusicLevel(), -90.f);
    test::Play(0.5f);
    // Once the advert is over, the level must return to the player's setting and not stay at -90.
    EXPECT_NEAR(VehicleLevel(), -27.73f, 0.01f);
}
