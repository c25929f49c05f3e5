/*
 * Drives cars with simulated keys and compares what the instruments show with the state of the
 * car. One test reads the player's dashboard; the others create a GameController and read the
 * CarStateUI found in the scene. Cars are added before the GameController starts, and frames must
 * pass between a change of car and the checks on its display.
 */
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "player_vehicles/fuel/FuelSystem.h"
#include "player_vehicles/player_car/VehicleDashboardUI.h"
#include "shell/settings/Parameters.h"
#include "support/PlayerAtTheWheel.h"
#include "vehicle/body/Wheel.h"
#include "vehicle/hud/CarStateUI.h"
#include "vehicle/player/GameController.h"

namespace {

using namespace engine;
using namespace Vantor;
using namespace test;

struct Instruments : PlayerAtTheWheel {
    /// The different texts that the label shows while the car accelerates.
    static std::string TextsWhileAccelerating(const ui::Text& label, float seconds) {
        // Starts from the text already shown, then appends a text when the collected string does
        // not end with it, so a label that stays the same for many frames counts once. W is still
        // down on return, so the car keeps accelerating for the caller's next checks.
        std::string texts = label.GetText();
        InputEvents::KeyDown(Key::W);
        for (int frame = 0; frame < int(seconds / kFrame); ++frame) {
            PlayFrames(1);
            if (!texts.ends_with(label.GetText())) texts += label.GetText();
        }
        return texts;
    }

    static CarStateUI& StartTestDrive() {
        SceneObject::Create("Game").Add<GameController>();
        // The pause gives the controller time to bind a car and the display time to appear; the
        // result of the search is dereferenced without a check.
        Play(0.7f);
        return *Scenes::Find<CarStateUI>();
    }
};

TEST_F(Instruments, TheDashboardShowsSpeedGearsRevsAndFuel) {
    CarController& car = GetIn([](CarController& made) { made.object().Add<KorvelStudios::FuelSystem>(); });
    const auto dashboard = Scenes::Find<KorvelStudios::VehicleDashboardUI>();
    EXPECT_EQ(dashboard->textSpeed->GetText(), "000");
    car.object().Get<KorvelStudios::FuelSystem>()->SetFuelPercentage(0.4f);

    // The gearbox passes through neutral between gears, so the label runs N, 1, N, 2 and not N, 1,
    // 2.
    EXPECT_THAT(TextsWhileAccelerating(*dashboard->textGear, 5.f), testing::StartsWith("N1N2"));
    EXPECT_NEAR(std::stof(dashboard->textSpeed->GetText()), car.SpeedInHour(), 2.f);
    EXPECT_NEAR(dashboard->sliderRPM->Value(), car.EngineRPM() / car.MaxRPM(), 0.05f);
    // The level was set to 0.4 before five seconds of driving, so the tolerance has to cover the
    // fuel burnt since.
    EXPECT_NEAR(dashboard->sliderGas->Value(), 0.4f, 0.02f);
}

TEST_F(Instruments, TheDamageDiagramFollowsTheBoundCarOnly) {
    CarController& plain = AddCar();
    CarController& damageable = AddCar({10, 0, 0}, [](CarController& car) { content::AddCarDamage(car, kForward); });
    CarStateUI& hud = StartTestDrive();
    EXPECT_FALSE(hud.EngineImage->object().ActiveSelf());

    GameController::Instance->SetNextCar();
    PlayFrames(1);
    EXPECT_TRUE(hud.EngineImage->object().ActiveSelf());
    ASSERT_EQ(hud.WheelImages().size(), 4u);
    // Negative x and positive y place the image of wheel 0 at the upper left of the diagram.
    EXPECT_LT(hud.WheelImages()[0]->rect().AnchoredPosition().x, 0.f);
    EXPECT_GT(hud.WheelImages()[0]->rect().AnchoredPosition().y, 0.f);

    plain.Wheels[0]->SetDamage(10.f);
    // An infinite MaxDamage lets one hit take its full amount. Half of InitHealth then leaves
    // wheel 1 at half health, which is the colour midway between low and high, and 1000 is enough
    // to kill the engine.
    damageable.Wheels[1]->MaxDamage = damageable.EngineDamageableObject->MaxDamage = kInfinity;
    damageable.Wheels[1]->SetDamage(damageable.Wheels[1]->InitHealth() / 2.f);
    damageable.EngineDamageableObject->SetDamage(1000.f);
    // Wheel 0 was damaged on the car that is not bound, so its image must keep the full-health
    // colour.
    EXPECT_EQ(hud.WheelImages()[0]->GetColor(), hud.FullHPPartColor);
    EXPECT_EQ(hud.WheelImages()[1]->GetColor(), Lerp(hud.LowHPPartColor, hud.HightHPPartColor, 0.5f));
    EXPECT_EQ(hud.EngineImage->GetColor(), hud.DeadPartColor);
}

TEST_F(Instruments, TheTestDialWarnsOfTheHandBrakeAndTheLimiter) {
    KorvelStudios::ControlsParameters::manual_transmission = true;
    CarController& car = AddCar();
    CarStateUI& hud = StartTestDrive();
    InputEvents::KeyDown(Key::W);
    // The wait ends as soon as the dial reports High, so the next line checks where that state
    // begins: within 300 revs of the cut-off or above it.
    ASSERT_TRUE(PlayUntil([&] { return hud.CurrentRpmState() == CarStateUI::RpmState::High; }, 5.f));
    EXPECT_GT(car.EngineRPM(), car.Engine.CutOffRPM - 300.f);
    EXPECT_EQ(hud.HandbrakeIcon->Alpha(), 0.f);

    InputEvents::KeyUp(Key::W);
    Hold(Key::Space, 3.f);
    EXPECT_EQ(hud.HandbrakeIcon->Alpha(), 1.f);
    EXPECT_EQ(hud.CurrentGearText->GetColor(), hud.LowRpmColor);
}

}  // namespace
