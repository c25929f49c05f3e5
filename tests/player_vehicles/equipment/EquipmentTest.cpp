/*
 * Puts one car on an empty lot and checks what its lamps, trunk and dashboard show as time passes.
 * The tests act through the car's own components or through the pedals, then play time forward
 * before reading, since lamps and hinges need time to arrive. Lamp levels are read from the car's
 * material, angles from local rotations, and warning icons from whether their objects are active.
 * The last test uses no fixture and builds a lone dashboard instead.
 */
#include "engine/physics/Rigidbody.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/WorldText.h"
#include "player_vehicles/equipment/VehicleDashboard.h"
#include "player_vehicles/equipment/VehicleDoors.h"
#include "player_vehicles/equipment/VehicleLightsManager.h"
#include "player_vehicles/fuel/FuelSystem.h"
#include "shell/flow/GameState.h"
#include "support/Fleet.h"

using namespace engine;
using namespace KorvelStudios;
using namespace test;
using Vantor::TurnsStates;

namespace {

struct Equipment : OnAnEmptyLot {
    float Lamp(const char* property) { return MaterialOn(car, "Body", 1).GetFloat(property); }
    // The signed difference from zero makes an angle such as 350 read as -10, so it can be
    // compared with small tolerances.
    float TrunkAngle() const { return DeltaAngle(0.f, doors.trunk->LocalEulerAngles().x); }

    // This must stay the first member: the references below are initialised from it, in order of
    // declaration.
    SceneObject& car = ShowCar();
    Vantor::CarController& controller = *car.Get<Vantor::CarController>();
    VehicleLightsManager& lights = *car.Get<VehicleLightsManager>();
    VehicleDoors& doors = *car.Get<VehicleDoors>();
    VehicleDashboard& dashboard = *car.GetInChildren<VehicleDashboard>();
};

TEST_F(Equipment, HeadlightsGoThroughLowAndHighBeamAndTheHighOneFadesLast) {
    const Light& beam = *PartOf(car, "HeadLight").Get<Light>();
    EXPECT_FALSE(beam.Enabled());

    lights.SwitchMainLights();
    Play(0.4f);
    const float lowRange = beam.range;
    EXPECT_TRUE(beam.Enabled() && dashboard.icons.lowHeadlight->ActiveSelf());
    EXPECT_TRUE(MaterialOn(car, "Dashboard").keywords.Has("_EMISSION"));
    // The first press gives tail 1, low beam 1 and high beam 0. The second one raises the low beam
    // property to 2 and the high one to 1.
    EXPECT_EQ(Vec3(Lamp("_Tail_Intensity"), Lamp("_Low_Head_Light"), Lamp("_Head_Lights")), Vec3(1, 1, 0));
    // The addresses are compared, not the values: both parts must share one material, so that a
    // lamp change reaches the two together.
    EXPECT_EQ(&MaterialOn(car, "Skin", 1), &MaterialOn(car, "Body", 1));

    lights.SwitchMainLights();
    Play(0.4f);
    EXPECT_GT(beam.range, lowRange);
    EXPECT_EQ(Vec2(Lamp("_Low_Head_Light"), Lamp("_Head_Lights")), Vec2(2, 1));

    lights.SwitchMainLights();
    Play(0.15f);
    // The light source goes out within 0.15 s while the stored head value still stands at 1. The
    // material lamps need the further 0.4 s to reach zero.
    EXPECT_FALSE(beam.Enabled());
    EXPECT_EQ(lights.light_Values.head, 1.f);
    Play(0.4f);
    EXPECT_EQ(Lamp("_Head_Lights") + Lamp("_Low_Head_Light") + Lamp("_Tail_Intensity"), 0.f);
}

TEST_F(Equipment, SignalsBlinkReplaceEachOtherAndToggleOff) {
    const auto lit = [&] {
        return Vec3(Lamp("_Blink_Left_Intensity"), Lamp("_Blink_Right_Intensity"), Lamp("_Hazard"));
    };
    lights.TurnsEnable(TurnsStates::Left);
    // The readings fall at 0.4, 0.9 and 1.4 s after switching on: lit, dark, lit.
    Play(0.4f);
    EXPECT_EQ(lit(), Vec3(1, 0, 0));
    Play(0.5f);
    EXPECT_EQ(lit(), kZero);
    Play(0.5f);
    EXPECT_EQ(lit(), Vec3(1, 0, 0));

    // The alarm is asked for while the left signal still runs. It has a lamp property of its own,
    // so the left value drops to 0, yet on the dashboard both arrows light.
    lights.TurnsEnable(TurnsStates::Alarm);
    Play(0.4f);
    EXPECT_EQ(lit(), Vec3(0, 0, 1));
    EXPECT_TRUE(dashboard.icons.leftBlink->ActiveSelf() && dashboard.icons.rightBlink->ActiveSelf());

    // Asking for the state that is already active switches it off.
    lights.TurnsEnable(TurnsStates::Alarm);
    Play(1.f);
    EXPECT_EQ(lit(), kZero);
    EXPECT_EQ(lights.CurrentTurnsState, TurnsStates::Off);
}

TEST_F(Equipment, BrakeReverseAndDaytimeLampsFollowTheDriver) {
    EXPECT_EQ(Lamp("_DRL"), 0.f);
    controller.StartEngine();
    Pedals& pedals = TakeTheWheel(controller);
    pedals.throttle = 1.f;
    Play(5.f);
    EXPECT_EQ(Vec2(Lamp("_DRL"), Lamp("_Brake_Intensity")), Vec2(1, 0));

    pedals.throttle = 0.f, pedals.brake = 1.f;
    Play(0.4f);
    EXPECT_EQ(Vec2(Lamp("_Brake_Intensity"), Lamp("_Reverse_Intensity")), Vec2(1, 0));
    // The brake stays pressed: it first slows the car, and reverse comes in later under the same
    // pedal.
    EXPECT_TRUE(PlayUntil([&] { return Lamp("_Reverse_Intensity") == 1.f; }, 8.f));
}

TEST_F(Equipment, TheTrunkOpensAsFarAsItCanAndShutsAtSpeed) {
    doors.SetOpenTrunk();
    Play(1.1f);
    EXPECT_NEAR(TrunkAngle(), doors.angleTrunk, 0.1f);
    // The plate rides on the lid, so its height shows that the visible part moved as well as the
    // hinge.
    EXPECT_GT(PartOf(car, "RearPlate").transform().Position().y, 1.2f);

    controller.StartEngine();
    TakeTheWheel(controller);
    Launch(controller, 17.f);
    Play(0.8f);
    EXPECT_NEAR(TrunkAngle(), 0.f, 0.1f);
    // At this speed the request is refused, so the flag stays false. At 13 the lid opens again,
    // which puts the limit between 13 and 17.
    doors.SetOpenTrunk();
    EXPECT_FALSE(doors.trunkOpen);

    Launch(controller, 13.f);
    PlayFrames(3);
    // With the wing showing, the lid stops at 50 degrees instead of going on to angleTrunk.
    PartOf(car, "spoiler_wing").SetActive(true);
    doors.SetOpenTrunk();
    Play(1.1f);
    EXPECT_NEAR(TrunkAngle(), 50.f, 0.1f);
}

TEST_F(Equipment, TheInstrumentsShowSpeedAndFuel) {
    const auto angle = [](const VehicleDashboard::Pointer& needle) {
        return DeltaAngle(0.f, needle.pointer->LocalEulerAngles().z);
    };
    EXPECT_NEAR(angle(dashboard.gas), dashboard.gas.maxAngle, 0.1f);
    EXPECT_FALSE(dashboard.icons.lowGas->ActiveSelf());

    car.Get<FuelSystem>()->SetFuelPercentage(0.125f);
    controller.StartEngine();
    TakeTheWheel(controller);
    Launch(controller, 120.f * kKmh);
    Play(0.4f);
    // The needle stands at zero degrees near 120 km/h. The margin of 6 allows for speed lost or
    // gained during the 0.4 s.
    EXPECT_NEAR(angle(dashboard.speed), 0.f, 6.f);
    EXPECT_NEAR(std::stoi(dashboard.speedText->text), 120, 6);
    EXPECT_TRUE(dashboard.icons.lowGas->ActiveSelf());
}

TEST_F(Equipment, FixedPartsAreMergedOnlyInTheOpenWorld) {
    EXPECT_FALSE(PartOf(car, "Seats").Get<MeshRenderer>()->Enabled());
    EXPECT_TRUE(PartOf(car, "SteeringWheel").Get<MeshRenderer>()->Enabled());
    // The menu state has to be set before the second car is made; its seats then keep their own
    // renderer, unlike those of the fixture's car.
    GameState::SetMenuState(true);
    EXPECT_TRUE(PartOf(ShowCar(GarageEntry(), {6, 0, 0}), "Seats").Get<MeshRenderer>()->Enabled());
}

TEST(Dashboard, RemovesItselfWithoutACar) {
    const Ref<SceneObject> stray = SceneObject::Create("Dashboard");
    stray->Add<VehicleDashboard>();
    PlayFrames(2);
    // The reference turns false once the object is destroyed.
    EXPECT_FALSE(stray);
    EXPECT_TRUE(Logged("Car in parent not found"));
}

}  // namespace
