/*
 * Runs vehicle parts through their manager or by themselves and compares the outcome with exact
 * times and positions. A recording part logs the calls it gets, a lift axle is reversed in
 * mid-move, and a suspension is asked for more than its range allows.
 */
#include "engine/physics/WheelCollider.h"
#include "player_vehicles/components/MoveAxle.h"
#include "player_vehicles/components/SimpleParts.h"
#include "player_vehicles/components/VehicleComponentsManager.h"
#include "player_vehicles/components/VehicleWheelsComponent.h"
#include "support/Play.h"

using namespace engine;
using namespace KorvelStudios::Vehicles::Components;
using namespace test;

namespace {

// Appends one letter per call, so a single string shows both the number of calls and their order.
struct Recorder : VehicleComponent, IVehicleComponentDynamic {
    void Initialize() override { calls += 'I'; }
    void Enable() override { calls += 'E'; }
    void Disable() override { calls += 'D'; }
    void Tick(float dt, float ft) override { calls += 'T', times = {dt, ft}; }

    std::string calls;
    Vec2 times;
};

TEST(VehicleComponents, ActivePartsAreSwitchedWithTheManagerAndTickedFiveTimesASecond) {
    SceneObject& car = SceneObject::Create("car");
    const auto& part = car.AddChild("part").Add<Recorder>();
    const auto& spare = car.AddChild("spare").Add<Recorder>();
    const auto& brake = car.Add<EngineBrake>();
    // Switched off before the manager is added, so the spare is left out and its log stays empty.
    spare.object().SetActive(false);
    auto& manager = car.Add<VehicleComponentsManager>();
    EXPECT_TRUE(brake.activated);

    // Ten frames of 0.07 s make 0.7 s, which holds three full steps of 0.2 s. The part is told
    // both the frame time and the step.
    PlayFrames(10, 0.07f);
    manager.SetEnabled(false);
    EXPECT_EQ(part.calls, "IEETTTD");
    EXPECT_EQ(part.times, Vec2(0.07f, 0.2f));
    EXPECT_EQ(spare.calls, "");
    EXPECT_FALSE(brake.activated);
}

TEST(VehicleComponents, ALiftAxleRisesSmoothlyAndTurnsBackFromHalfway) {
    SceneObject& truck = SceneObject::Create("truck");
    Transform& left = truck.AddChild("left", {-1, 0, 0}).transform();
    auto& lift = truck.Add<MoveAxle>();
    lift.axles = {{left, truck.AddChild("right", {1, 0, 0}).transform(), {0, 0.4f, -2}, {0, 0.8f, -2}}};

    lift.Switch();
    Play(1.f);
    EXPECT_TRUE(lift.isMoving);
    // One second is half of the move: y is midway between 0.4 and 0.8, while x stays at the
    // wheel's own -1.
    EXPECT_TRUE(Near(left.LocalPosition(), {-1, 0.6f, -2}, 0.01f));
    lift.Switch();
    Play(2.1f);
    // On arrival the component also disables itself.
    EXPECT_FALSE(lift.isMoving || lift.isEnabled());
    EXPECT_TRUE(Near(left.LocalPosition(), {-1, 0.4f, -2}));
}

TEST(VehicleComponents, AnAxleStopsAtItsLimitButRemembersWhatWasAsked) {
    using Type = VehicleWheelsComponent::WheelType;
    SceneObject& truck = SceneObject::Create("truck");
    auto& left = truck.AddChild("left", {-1, 0.3f, 2}).Add<WheelCollider>();
    auto& wheels = truck.Add<VehicleWheelsComponent>();
    wheels.axles = {{.leftWheel = {left},
                     .rightWheel = {truck.AddChild("right").Add<WheelCollider>()},
                     .suspension = {{0.1f, 0.3f}, {0.2f, 0.6f}}}};
    wheels.Initialize();
    // The wheel starts at y = 0.3 in a height range of 0.2 to 0.6, so the value is 0.1 / 0.4 =
    // 0.25.
    EXPECT_FLOAT_EQ(wheels.GetSuspValue(Type::Front), 0.25f);

    wheels.SetSusp(1.5f, Type::Front);
    EXPECT_TRUE(Near(left.transform().LocalPosition(), {-1, 0.6f, 2}));
    EXPECT_FLOAT_EQ(left.suspensionDistance, 0.3f);
    // Height and suspension distance stop at the ends of their ranges, but the value asked for is
    // returned unclamped.
    EXPECT_EQ(wheels.GetSuspValue(Type::Front), 1.5f);
    EXPECT_EQ(wheels.GetSuspValue(Type::Back), 0.f);
}

}  // namespace
