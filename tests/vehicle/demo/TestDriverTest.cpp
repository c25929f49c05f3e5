/*
 * Plays the small scenes built around a test driver and a walker: the on-screen switches, the
 * hint, getting in and out of a car, and the touch stick. Cars and stored settings are put in
 * place before Assemble builds the scene. The tests then act through keys, clicks and touches and
 * judge by labels and by the objects they find.
 */
#include "content/driving/TestDriver.h"

#include "engine/core/Frame.h"
#include "engine/core/Scene.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/render/Quality.h"
#include "support/PlayerAtTheWheel.h"
#include "support/Ui.h"
#include "vehicle/demo/DisappearingText.h"
#include "vehicle/demo/MobileStickUI.h"
#include "vehicle/demo/SimpleCharacterController.h"

namespace {

using namespace engine;
using namespace Vantor;
using namespace test;

using TestScenes = PlayerAtTheWheel;

TEST_F(TestScenes, TheSwitchesCycleAndSurviveAnAbsurdStoredQuality) {
    AddCar();
    // The value is far out of range. It must show as the level labelled Alta, from which one click
    // wraps round to 0.
    Preferences::SetInt("Quality", 40);
    Application::SetTargetFrameRate(120);
    Assemble([] { content::AddTestDriver({}); });
    Play(0.5f);
    EXPECT_TRUE(WidgetVisible("60"));
    Click("Quality: Alta");
    EXPECT_EQ(Quality::Level(), 0);
    Click("Max FPS: 120");
    Click("Max FPS: 60");
    EXPECT_EQ(Application::TargetFrameRate(), 30);

    Click("faster");
    EXPECT_TRUE(TextVisible("Time scale: 1.25"));
    Click("slower");
    // The label shows only while the scale differs from 1, so stepping back from 1.25 removes it.
    EXPECT_FALSE(TextVisible("Time scale"));
}

TEST_F(TestScenes, TheHintFadesOnlyOnceTheCarHasLeft) {
    AddCar();
    Assemble([] { content::AddTestDriver({}); });
    Play(4.f);
    EXPECT_TRUE(Scenes::Find<DisappearingText>());
    Hold(Key::W, 6.f);
    EXPECT_FALSE(Scenes::Find<DisappearingText>());
}

TEST_F(TestScenes, TheWalkerTakesHisCameraIntoACarAndOutAgain) {
    CarController& car = AddCar({0, 0, 6});
    Assemble([] { content::AddTestWalker({}); });
    Press(Key::F);
    // From 6 units away the key does nothing; he has to walk up to the car first.
    EXPECT_FALSE(car.IsPlayerVehicle);
    Hold(Key::W, 1.5f);
    Press(Key::F);
    EXPECT_TRUE(car.IsPlayerVehicle);
    EXPECT_EQ(Camera::All().size(), 1u);

    Press(Key::F);
    const Transform& walker = Scenes::Find<SimpleCharacterController>()->transform();
    // In the car's own space a positive x is its right side, so he gets out there, close beside
    // the body.
    EXPECT_NEAR(car.transform().InverseTransformPoint(walker.Position()).x, 1.15f, 0.15f);
    EXPECT_TRUE(Camera::Main()->transform().IsChildOf(walker));
}

TEST_F(TestScenes, AStickIgnoresItsDeadZoneAndNeverQuiteReachesOne) {
    UsePhone();
    AddCar({20, 0, 0});
    Assemble([] { content::AddTestWalker({}); });
    PlayFrames(1);
    MobileStickUI& stick = *Scenes::Find<MobileStickUI>();
    stick.MaxRadius = 200.f;
    stick.DeadZone = 30.f;
    const Vec2 start = WidgetRect("move").Center();
    InputEvents::TouchDown(0, start);
    // 25 is inside the dead zone of 30, so the stick must still read 0.
    InputEvents::TouchMove(0, start + Vec2(25, 0));
    PlayFrames(3);
    EXPECT_EQ(stick.InputValue().x, 0.f);
    InputEvents::TouchMove(0, start + Vec2(400, 0));
    PlayFrames(2);
    // The drag of 400 is cut to the radius of 200; less the dead zone that is 170, divided by 200
    // + 30 = 230, or about 0.74.
    EXPECT_FLOAT_EQ(stick.InputValue().x, 170.f / 230.f);
}

}  // namespace
