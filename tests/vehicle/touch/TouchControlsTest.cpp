/*
 * Plays the touch screen of a phone: fingers press, drag and release named widgets, and the
 * driver's values are read back. The fixture switches to the phone before entering the car, so the
 * player gets touch controls from the start. Changing the scheme or the gearbox setting shows
 * after the settings are applied and a frame has run. The last tests check what happens to the
 * widgets when the car, the player or the GameController changes.
 */
#include "engine/core/Scene.h"
#include "shell/settings/GameSettings.h"
#include "shell/settings/Parameters.h"
#include "support/PlayerAtTheWheel.h"
#include "support/Ui.h"
#include "vehicle/player/GameController.h"
#include "vehicle/touch/ControlSchemes.h"
#include "vehicle/touch/SteerWheelUI.h"

namespace {

using namespace engine;
using namespace Vantor;
using namespace test;
using KorvelStudios::ControlsParameters;

// Unscoped, so that a value converts to the number stored in the control_scheme setting.
enum Scheme { kButtons, kWheel, kTilt };

struct TouchControls : PlayerAtTheWheel {
    TouchControls() {
        UsePhone();
        GetIn();
    }

    static void Choose(Scheme scheme) {
        ControlsParameters::control_scheme = scheme;
        // Writing the setting alone is not enough: this call announces the change, and the frame
        // after it lets the widgets follow.
        KorvelStudios::Settings::GameSettings::OnApplySettings();
        PlayFrames(1);
    }
    static void Touch(int finger, std::string_view widget) {
        InputEvents::TouchDown(finger, WidgetRect(widget).Center());
        PlayFrames(2);
    }
    /// Drags the top of the wheel round to the right.
    static void TurnWheel(float degrees) {
        const Vec2 centre = WidgetRect("hub").Center();
        const auto rim = [&](float angle) {
            // Sine for x and cosine for y put 0 degrees at the top and count clockwise: 90 degrees
            // is the point 90 to the right of the hub.
            return centre + 90.f * Vec2(std::sin(angle * kDegToRad), std::cos(angle * kDegToRad));
        };
        InputEvents::TouchDown(5, rim(0.f));
        // The finger moves in sixths, 15 degrees at a time for a turn of 90, as a real drag would.
        // It stays down afterwards, so the caller has to lift finger 5.
        for (int step = 0; step <= 6; ++step) {
            InputEvents::TouchMove(5, rim(degrees * float(step) / 6.f));
            PlayFrames(2);
        }
    }
};

TEST_F(TouchControls, TwoThumbsSteerAndAccelerateUntilTheSchemeIsChanged) {
    Touch(1, "throttle");
    Touch(2, "left");
    EXPECT_EQ(Driver().Acceleration(), 1.f);
    EXPECT_EQ(Driver().TargetHorizontal(), -1.f);
    Choose(kWheel);
    // Neither thumb was lifted; the change of scheme has to release what the old widgets were
    // holding.
    EXPECT_EQ(Driver().Acceleration(), 0.f);
    EXPECT_EQ(Driver().TargetHorizontal(), 0.f);
    EXPECT_FALSE(WidgetVisible("left"));
}

TEST_F(TouchControls, TheWheelTurnsByTheSensitivityAndCentresItself) {
    Choose(kWheel);
    Scenes::Find<SteerWheelUI>()->MaxSteerWheelAngle = 180.f;
    // Steering is the turn over the maximum angle times the sensitivity: 90 / 180 * 2 = 1, and 0.5
    // at a sensitivity of 1. Zero acts like 1, so an unset sensitivity does not disable the wheel.
    for (const auto& [sensitivity, steer] : {std::pair{2.f, 1.f}, {1.f, 0.5f}, {0.f, 0.5f}}) {
        ControlsParameters::steer_sensi = sensitivity;
        TurnWheel(90.f);
        EXPECT_NEAR(Driver().TargetHorizontal(), steer, 0.01f) << sensitivity;
        // The finger is lifted where the drag ended, 90 to the right of the hub, so the release
        // adds no turn of its own.
        InputEvents::TouchUp(5, WidgetRect("hub").Center() + Vec2(90, 0));
        Play(0.4f);
        EXPECT_EQ(Driver().TargetHorizontal(), 0.f);
    }
}

TEST_F(TouchControls, AThumbSlidesOntoTheHandBrakeAndOffAgain) {
    Choose(kWheel);
    Touch(1, "brake");
    // The finger is not lifted between the widgets, so a press must pass to whatever lies under
    // the thumb.
    InputEvents::TouchMove(1, WidgetRect("handbrake").Center());
    PlayFrames(2);
    EXPECT_TRUE(Driver().HandBrake());
    InputEvents::TouchMove(1, WidgetRect("brake").Center());
    PlayFrames(2);
    EXPECT_FALSE(Driver().HandBrake());
}

TEST_F(TouchControls, TiltSteersBeyondADeadZoneAroundTheCalibration) {
    Choose(kTilt);
    AccelerometerControls& tilt = *Scenes::Find<AccelerometerControls>();
    tilt.DeadZone = 5.f;
    tilt.MaxAngle = 45.f;
    ControlsParameters::gyro_calibrated.x = 0.1f;
    struct Case {
        float sensitivity, degrees, steer;
    };
    // The tilt is multiplied by the sensitivity before the dead zone is taken off and the rest
    // divided by 45. For 13.75 degrees at 2 that is (27.5 - 5) / 45 = 0.5. A sensitivity of 0
    // counts as 1.
    for (const Case& test : {Case{1, 5, 0}, {1, 50, 1}, {1, -27.5f, -0.5f}, {2, 13.75f, 0.5f}, {0, 50, 1}}) {
        ControlsParameters::gyro_sensi = test.sensitivity;
        // Ninety degrees correspond to a reading of 1, added to the calibrated 0.1, so the
        // calibrated pose itself is zero tilt.
        InputEvents::Accelerometer({0.1f + test.degrees / 90.f, -1.f, 0.f});
        Play(0.3f);
        EXPECT_NEAR(Driver().TargetHorizontal(), test.steer, 0.01f) << test.degrees;
    }
}

TEST_F(TouchControls, GearButtonsComeWithManualTransmission) {
    EXPECT_FALSE(WidgetVisible("gears/up"));
    ControlsParameters::manual_transmission = true;
    Choose(kButtons);
    Click("gears/up");
    Play(0.5f);
    EXPECT_EQ(Player().Car()->CurrentGear(), 1);
}

TEST_F(TouchControls, TheBoostButtonComesWithACarThatHasBoost) {
    EXPECT_FALSE(WidgetVisible("Botões/boost"));
    Player().EnterInCar(AddCar({10, 0, 0}, [](CarController& car) { car.Engine.EnableBoost = true; }));
    Touch(1, "Botões/boost");
    EXPECT_TRUE(Driver().Boost());
}

TEST_F(TouchControls, TheTestDriversButtonsDoNothingOnceTheGameControllerIsGone) {
    const Ref<CarController> car = Player().Car();
    Destroy(Player().object());
    PlayFrames(1);
    GameController& game = SceneObject::Create("Game").Add<GameController>();
    AddCar({10, 0, 0});
    PlayFrames(3);
    Destroy(game.object());
    // The buttons outlive the GameController, so pressing them must neither use the destroyed
    // object nor reload the scene.
    Click("drawer/open");
    Play(0.5f);
    Click("nextCar");
    Click("restart");
    Play(0.5f);
    // The first car still being alive shows that no restart took place.
    ASSERT_TRUE(car);
    EXPECT_EQ(Player().Car(), car);
}

TEST_F(TouchControls, TheDrawerStaysAsThePlayerLeftIt) {
    EXPECT_FALSE(WidgetVisible("hazard"));
    Click("drawer/open");
    Play(0.5f);
    const Rect open = WidgetRect("hazard");

    // Destroying the player takes its widgets away, so the position read below belongs to a newly
    // built drawer.
    Destroy(Player().object());
    PlayFrames(1);
    Player().EnterInCar(AddCar({10, 0, 0}));
    PlayFrames(2);
    EXPECT_NEAR(WidgetRect("hazard").y, open.y, 0.01f);
}

}  // namespace
