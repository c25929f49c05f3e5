/*
 * Checks the parts between the pedals and the road on a bare car: engine start, gearbox, boost,
 * forced stop, wheel loss, reset and the added gadgets. The fixture lets a car with a driver
 * settle on a floor, and each test then changes a setting or a pedal, simulates, and reads the
 * result from the car or its wheels. The durations matter, since several checks fall in the middle
 * of a process.
 */
#include "support/TestCar.h"
#include "vehicle/body/Wheel.h"
#include "vehicle/gadgets/AerodynamicForce.h"
#include "vehicle/gadgets/WheelColliderRays.h"

using namespace engine;
using namespace test;
using namespace Vantor;

namespace {

class Drivetrain : public testing::Test {
protected:
    // The members are initialised before this body runs, so floor, car and driver are all in place
    // for the settling.
    Drivetrain() { Simulate(0.5f); }

    BoxCollider& floor = AddFloor();
    CarController& car = AddBareCar();
    Pedals& pedals = TakeTheWheel(car);
};

TEST_F(Drivetrain, APedalStartsTheEngineUnlessItIsWrecked) {
    std::vector<float> starts;
    car.OnStartEngineAction.Connect(car, [&](float delay) { starts.push_back(delay); });
    car.StopEngine();
    pedals.throttle = 0.25f;
    // About halfway through the start, which takes 0.5 s: the engine turns at 30% of its idle
    // speed but does not count as on. The next 0.3 s bring the total to 0.56 s and complete it.
    Simulate(0.26f);
    EXPECT_FALSE(car.EngineIsOn());
    EXPECT_NEAR(car.EngineRPM(), car.MinRPM() * 0.3f, 60.f);
    Simulate(0.3f);
    EXPECT_TRUE(car.EngineIsOn());
    EXPECT_THAT(starts, testing::ElementsAre(0.5f));

    car.EngineDamageableObject = car.object().Add<DamageableObject>();
    car.EngineDamageableObject->Kill();
    // The throttle is still pressed from above, so the wreck alone keeps the engine from starting.
    car.StopEngine();
    EXPECT_FALSE(SimulateUntil([&] { return car.EngineIsOn(); }, 3.f));
}

TEST_F(Drivetrain, AManualBoxStaysInGearAndBouncesOffTheLimiter) {
    int backfires = 0;
    car.BackFireAction.Connect(car, [&] { ++backfires; });
    car.Engine.ProbabilityBackfire = 1.f;
    car.Gearbox.AutomaticGearBox = false;
    car.NextGear();
    car.NextGear();
    pedals.throttle = 1.f;
    Simulate(0.1f);
    // Read 0.1 s after the shift, while the drive is still cut.
    EXPECT_EQ(car.Wheels[0]->WheelCollider().motorTorque, 0.f) << "while it shifts";
    Simulate(10.f);
    // Ten seconds at full throttle would take an automatic box up the gears. Here the limiter
    // holds the speed near 54 km/h, and with a probability of 1 it shows in repeated backfires.
    EXPECT_EQ(car.CurrentGear(), 1);
    EXPECT_NEAR(car.SpeedInHour(), 54.f, 4.f);
    EXPECT_GT(backfires, 3);
}

TEST_F(Drivetrain, BoostIsSpentForGood) {
    // Stands 9 m to the side, so the two cars accelerate next to each other without touching.
    CarController& boosted = AddBareCar({kRight * 9.f}, {}, {}, HandlingOf(R"({"engine": {"boostSeconds": 2}})"));
    Pedals& other = TakeTheWheel(boosted);
    pedals.throttle = other.throttle = 1.f;
    Simulate(8.f);
    other.boost = true;
    // Held for twice the 2 s that the tank lasts, so the boost has to end by itself and leave
    // nothing over.
    Simulate(4.f);
    EXPECT_GT(boosted.CurrentSpeed(), car.CurrentSpeed() + 2.f);
    EXPECT_FALSE(boosted.InBoost());
    EXPECT_EQ(boosted.BoostAmount(), 0.f);
}

TEST_F(Drivetrain, AForcedStopOverridesTheDriver) {
    Launch(car, 20.f);
    pedals.throttle = pedals.steer = 1.f;
    car.BlockControl = car.ForceStop = true;
    Simulate(5.f);
    EXPECT_LT(car.CurrentSpeed(), 0.01f);
    // Full steer at 20 m/s would carry the car sideways if the driver were still heard.
    EXPECT_NEAR(car.RB().Position().x, 0.f, 0.01f);
}

TEST_F(Drivetrain, AnAICarWhoseEngineStartsWhileItCreepsDrivesOff) {
    car.IsPlayerVehicle = false;
    car.StopEngine();
    // The loop below holds the car at a creep of 0.5 m/s until the pressed pedal has started the
    // engine.
    pedals.throttle = 1.f;
    while (!car.EngineIsOn()) car.RB().SetVelocity(kForward * 0.5f), Simulate(Time::kFixedStep);
    Simulate(0.1f);
    EXPECT_FALSE(car.InHandBrake());
}

TEST_F(Drivetrain, AWheelLostWhileSpinningFallsOffAndNoLongerHoldsBackTheEngine) {
    Wheel& wheel = *car.Wheels[0];
    Collider& tyre = wheel.WheelView->object().Add<SphereCollider>(0.3f);
    tyre.SetEnabled(false);
    tyre.object().SetLayer(11);
    pedals.throttle = 1.f;
    // Almost no grip along the wheel makes it spin under full throttle.
    wheel.WheelCollider().forwardFriction.extremumValue = wheel.WheelCollider().forwardFriction.asymptoteValue = 0.05f;
    ASSERT_TRUE(SimulateUntil([&] { return wheel.ForwardSlipNormalized() > 1.f; }, 3.f));
    wheel.SetDamage(1000.f);
    Simulate(1.f);
    EXPECT_EQ(wheel.ForwardSlipNormalized(), 0.f);
    EXPECT_FALSE(wheel.IsGrounded());
    // The tyre's radius is 0.3, so this is the height at which it lies on the floor by itself.
    EXPECT_NEAR(wheel.WheelView->Position().y, 0.3f, 0.02f);
    EXPECT_FALSE(wheel.WheelView->Parent());

    wheel.RestoreObject();
    pedals.throttle = 0.f;
    Simulate(2.f);
    EXPECT_TRUE(wheel.IsGrounded());
    EXPECT_TRUE(wheel.WheelView->IsChildOf(car.transform()));
    // The restored wheel hangs on the car again and must not keep a body of its own.
    EXPECT_FALSE(wheel.WheelView->object().Get<Rigidbody>());
}

TEST_F(Drivetrain, AResetSetsAnOverturnedCarOnItsWheels) {
    // Upside down, the 1.48 m tall car needs its origin at 1.6 to clear the floor.
    car.transform().SetPose({0, 1.6f, 0}, Euler(0, 70, 180));
    Simulate(2.f);
    EXPECT_FALSE(car.VehicleIsGrounded());
    car.ResetVehicle();
    Simulate(4.f);
    // The reset undoes the roll but keeps the heading of 70 degrees.
    EXPECT_TRUE(Near(car.transform().Forward(), Euler(0, 70, 0) * kForward, 0.03f));
    EXPECT_NEAR(car.RB().Position().y, 0.f, 0.01f);
    // These are the car's own measures; a box along the world's axes would be larger at this
    // heading.
    EXPECT_TRUE(Near(car.Bounds().Size(), {1.68f, 1.48f, 3.9f}));
}

TEST_F(Drivetrain, AWingPressesTheCarDownWithSpeed) {
    // Placed at the centre of mass, the force presses on the car without pitching it.
    car.object().AddChild("Wing", car.COM->LocalPosition()).Add<AerodynamicForce>().MaxUpForce = -4000.f;
    Launch(car, 50.f);
    float load = 0.f;
    for (const Ref<Wheel>& wheel : car.Wheels) load += wheel->GetHit().force;
    // What the wheels carry beyond the weight is the wing's share: at 50 m/s, half of its 4000.
    EXPECT_NEAR(load - car.RB().Mass() * 9.81f, 2000.f, 50.f);
}

TEST_F(Drivetrain, RaysSwellAWheelOnlyAgainstAnObstacle) {
    Wheel& wheel = *car.Wheels[0];
    wheel.object().Add<WheelColliderRays>();
    Simulate(1.f);
    // Level floor alone must leave the radius as it is.
    EXPECT_EQ(wheel.Radius(), 0.3f);
    // The block is 0.2 deep and centred 0.2 ahead of the wheel, so its near face is 0.1 from the
    // axle, well within the radius of 0.3.
    AddBlock(Flat(wheel.transform().Position()) + kForward * 0.2f, {0.3f, 0.4f, 0.2f});
    Simulate(0.1f);
    EXPECT_THAT(wheel.Radius(), testing::AllOf(testing::Gt(0.36f), testing::Le(0.6f)));
}

}  // namespace
