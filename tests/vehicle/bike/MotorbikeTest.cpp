/*
 * Rides the motorbike through the same pedals as the cars and checks its balance, its reverse and
 * its crash state. The fixture adds the floor and the bike before it seats the rider, and the
 * tests then move the pedals and read the lean, yaw rate and speed. Lean is taken from how far the
 * bike's right axis dips: a dip of 0.5 is 30 degrees to the right.
 */
#include "content/Content.h"
#include "content/proving_ground/TestVehicles.h"
#include "support/TestCar.h"
#include "vehicle/bike/BikeController.h"

using namespace engine;
using namespace test;
using namespace Vantor;

namespace {

class Motorbike : public testing::Test {
protected:
    static BikeController& AddBike() {
        content::RegisterAll();
        AddFloor();
        return *content::proving_ground::MotorbikeTemplate().Instantiate().Get<BikeController>();
    }
    /// Degrees, positive to the right.
    float Lean() const { return std::asin(Dot(kDown, bike.transform().Right())) * kRadToDeg; }

    // Members are initialised in this order, so the bike exists when the rider takes it.
    BikeController& bike = AddBike();
    Pedals& pedals = TakeTheWheel(bike);
};

TEST_F(Motorbike, StandsRidesAndLeansIntoBends) {
    Simulate(5.f);
    EXPECT_NEAR(Lean(), 0.f, 1.f);
    pedals.throttle = 1.f;
    ASSERT_TRUE(SimulateUntil([&] { return bike.SpeedInHour() > 100.f; }, 9.f));
    // The speeds fall from round to round, so the bike brakes into each slower one while it is
    // already steering.
    for (const float speed : {100.f, 60.f, 25.f}) {
        for (const float steer : {1.f, -1.f, 0.f}) {
            pedals.steer = steer;
            // Throttle and brake hold the speed between the target and 5 km/h above it, and the
            // lean is checked at every step so that a brief fall is noticed too.
            for (int step = 0; step < 150; ++step, Simulate(Time::kFixedStep)) {
                pedals.throttle = bike.SpeedInHour() < speed ? 0.6f : 0.f;
                pedals.brake = bike.SpeedInHour() > speed + 5.f ? 0.6f : 0.f;
                ASSERT_LT(std::abs(Lean()), 50.f);
            }
            if (speed > 50.f) {
                // Full steer must give 18 to 46 degrees towards the bend, and no steer less than
                // 14 either way. At 25 km/h just the turning is checked.
                EXPECT_NEAR(Lean(), 32.f * steer, 14.f) << speed;
            }
            // Multiplying by steer makes the yaw rate positive in both bends. With no steer it
            // reads 0 >= 0 and passes.
            EXPECT_GE(bike.RB().AngularVelocity().y * steer, 0.15f * std::abs(steer));
        }
    }
    EXPECT_FALSE(bike.InCrash());
}

TEST_F(Motorbike, IsPaddledBackwardsAndStopsWhenLeftInReverse) {
    pedals.brake = 1.f;
    Simulate(4.f);
    EXPECT_NEAR(bike.RB().Velocity().z, -3.f, 0.1f);
    // With nobody at the controls the bike has to stop by itself.
    bike.CarControl = nullptr;
    Simulate(2.f);
    EXPECT_LT(bike.CurrentSpeed(), 0.1f);
}

TEST_F(Motorbike, CrashesOnceIntoAWallUntilItIsReset) {
    int crashes = 0;
    bike.OnCrashAction.Connect(bike, [&] { ++crashes; });
    AddBlock({0, 0, 60}, {20, 20, 1});
    pedals.throttle = 1.f;
    Simulate(12.f);
    // The throttle stays open against the wall for the rest of the 12 s, yet the crash is reported
    // once.
    EXPECT_EQ(crashes, 1);
    EXPECT_TRUE(bike.BlockControl);

    // Released first, so the bike does not ride off again after the reset.
    pedals.throttle = 0.f;
    bike.ResetVehicle();
    Simulate(3.f);
    EXPECT_FALSE(bike.InCrash() || bike.BlockControl);
    EXPECT_NEAR(Lean(), 0.f, 1.f);
}

}  // namespace
