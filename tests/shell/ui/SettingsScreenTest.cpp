/*
 * Operates the settings screen in the running game and checks what its controls write to the
 * stored JSON, when the settings are applied and what a phone offers. Tests prepare values in the
 * manager's live document, open the screen, tap, and compare the parsed stored text.
 */
#include "engine/input/InputEvents.h"
#include "engine/platform/Clipboard.h"
#include "engine/platform/Device.h"
#include "engine/platform/Preferences.h"
#include "shell/settings/GameSettings.h"
#include "shell/ui/GameSettignsUIManager.h"
#include "support/Play.h"
#include "support/Shell.h"
#include "support/Ui.h"

namespace KorvelStudios {
namespace {

using namespace engine;
using test::Click;

class SettingsScreen : public testing::Test {
protected:
    SettingsScreen() {
        test::SeedProfile();
        test::StartGameIn(test::kEmptyLot);
        Settings::GameSettings::OnApplySettings.Connect(Owner::Forever(), [this] { ++applied; });
    }
    static void Open() {
        GameSettignsUIManager::instance->Open();
        test::Play(0.2f);
    }
    static Json Stored() { return Json::Parse(Preferences::GetString("game_settings")); }

    // A reference to the live document, taken before the constructor body starts the game; it is
    // of use only while data() keeps returning the same object.
    Json& document = GameSettignsUIManager::data();
    int applied = 0;
};

TEST_F(SettingsScreen, LookingAtEveryPageChangesNothing) {
    document.Remove("traffic_density");
    document.Set("render_distance", 450);
    // The deep copy keeps later writes to the live document out of the expected value.
    Json expected = document.DeepCopy();
    expected.Set("traffic_density", 0.5f);
    Open();
    for (const char* page : {"Áudio", "Controles", "Jogo", "Sobre"}) Click(page);
    Click("Copiar");
    EXPECT_EQ(Clipboard::Text(), Device::UniqueIdentifier());
    EXPECT_EQ(Stored(), expected) << Stored().ToText();
}

TEST_F(SettingsScreen, ChoicesWaitForTheCloseAndSlidersApplyOnRelease) {
    document.Set("dust_particles", 2);
    Open();
    EXPECT_EQ(Time::Scale(), 0.f);
    Click("Baixa");
    Click("Poeira");
    EXPECT_EQ(applied, 0);
    Click("header/close");
    EXPECT_EQ(applied, 1);
    EXPECT_EQ(Stored()["quality"], Json(0));
    EXPECT_EQ(Stored()["dust_particles"], Json(0));
    EXPECT_EQ(Time::Scale(), 1.f);

    Open();
    Click("Áudio");
    const Rect slider = test::WidgetRect("vehicle/slider");
    // The drag starts right of the middle and ends on it, so 0.5 can only come from the point of
    // release.
    test::Drag(slider.Center() + Vec2(60, 0), slider.Center());
    EXPECT_NEAR(Stored()["VehicleVolume"].AsFloat(), 0.5f, 0.01f);
    EXPECT_TRUE(test::TextVisible("50%"));

    Click("header/close");
    // Cleared so that the last check sees only what reopening does.
    applied = 0;
    Open();
    EXPECT_TRUE(test::TextVisible("Resolução"));
    EXPECT_TRUE(test::WidgetVisible("graphics/on"));
    EXPECT_FALSE(test::WidgetVisible("audio/on"));
    EXPECT_EQ(applied, 0);
}

struct OnAPhone {
    OnAPhone() { Device::Current() = DeviceDescription::Phone(); }
};
// OnAPhone comes first among the bases because the device must be a phone before SettingsScreen's
// constructor starts the game.
class PhoneSettingsScreen : OnAPhone, public SettingsScreen {};

TEST_F(PhoneSettingsScreen, TiltSteeringNeedsAnAccelerometer) {
    document.Set("veh_squeme", 2);
    Open();
    Click("Controles");
    EXPECT_FALSE(test::TextVisible("Inclinação"));
    EXPECT_TRUE(test::TextVisible("Sensibilidade do volante"));
    Click("Jogo");
    EXPECT_EQ(Stored()["veh_squeme"], Json(1));

    // The first reading makes tilt available when the page is shown again, and its x of 0.25 is
    // what calibration stores.
    InputEvents::Accelerometer({0.25f, -1.f, 0.f});
    Click("Controles");
    Click("Inclinação");
    Click("Câmbio manual");
    Click("Calibrar giroscópio");
    EXPECT_EQ(Stored()["veh_squeme"], Json(2));
    EXPECT_EQ(Stored()["manual_trans"], Json(true));
    EXPECT_EQ(Stored()["gyro_calibration"]["x"], Json(0.25f));
}

}  // namespace
}  // namespace KorvelStudios
