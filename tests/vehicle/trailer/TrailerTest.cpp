/*
 * Couples a trailer to a car and checks the joint through standing, driving, dropping and
 * breaking. The fixture sets both vehicles near each other and lets them settle; Couple then
 * presses the hitch control and waits for the trailer to be drawn in. Gap, the distance between
 * the two connector points, is the main measure of whether the coupling holds.
 */
#include "content/Content.h"
#include "content/proving_ground/TestVehicles.h"
#include "support/TestCar.h"
#include "vehicle/lights/CarLighting.h"
#include "vehicle/trailer/TrailerController.h"

using namespace engine;
using namespace test;
using namespace Vantor;

namespace {

class Trailer : public testing::Test {
protected:
    // Members are initialized before this body runs, so the trailer and car already exist and have
    // two seconds to come to rest.
    Trailer() { Simulate(2.f); }

    /// Half a metre from the hitch, and askew.
    static TrailerController& AddTrailer() {
        content::RegisterAll();
        AddFloor();
        return *content::proving_ground::TrailerTemplate()
                    .Instantiate({0.1f, 0, -4.85f}, Euler(0, 5, 0))
                    .Get<TrailerController>();
    }
    void Couple() {
        car.TryConnectDisconnectTrailer();
        Simulate(3.f);
    }
    float Gap() const {
        return Distance(car.TrailerConnectorPosition->Position(), trailer.TrailerConnectorPosition->Position());
    }

    // The order of these members matters: the trailer's helper registers the content and lays the
    // floor the car stands on, and the pedals need the car.
    TrailerController& trailer = AddTrailer();
    CarController& car = AddBareCar();
    Pedals& pedals = TakeTheWheel(car);
};

TEST_F(Trailer, StandsStillOnItsLeg) {
    const Vec3 parked = trailer.RB().Position();
    Simulate(60.f);
    EXPECT_TRUE(Near(trailer.RB().Position(), parked, 0.01f));
}

TEST_F(Trailer, IsDrawnOntoTheHitchAndFollowsThroughASlalom) {
    EXPECT_LT(trailer.CurrentSpeed(), 0.01f);
    ASSERT_TRUE(car.CanConnectTrailer());
    Couple();
    EXPECT_LT(Gap(), 0.02f);
    // The trailer has to come to the car; this limits how far the car may be pulled from the
    // origin meanwhile.
    EXPECT_LT(Length(car.RB().Position()), 0.5f);
    EXPECT_TRUE(Near(trailer.TrailerSupportObject->transform().LocalPosition(), trailer.ConnectedSupportPosition));

    for (int step = 0; step < 1000; ++step, Simulate(Time::kFixedStep)) {
        pedals.throttle = car.SpeedInHour() < 45.f ? 1.f : 0.f;
        // One swing takes about 126 steps, so the run covers nearly eight of them, with the
        // throttle holding the speed around 45.
        pedals.steer = std::cos(float(step) * 0.05f) * 0.8f;
        ASSERT_LT(Gap(), 0.05f);
        ASSERT_LT(Angle(trailer.transform().Forward(), car.transform().Forward()), 30.f);
        ASSERT_LT(Angle(trailer.transform().Up(), kUp), 10.f);
    }
    EXPECT_GT(trailer.SpeedInHour(), 40.f);
}

TEST_F(Trailer, CanStillBeDroppedAfterCouplingTwiceWithinOneStep) {
    Couple();
    // The first press uncouples and the second couples again before physics takes a step, so the
    // old joint and the new one fall into the same step. One more press must still free the
    // trailer.
    for (int press = 0; press < 2; ++press) car.TryConnectDisconnectTrailer();
    Simulate(1.f);
    car.TryConnectDisconnectTrailer();
    pedals.throttle = 1.f;
    Simulate(3.f);
    EXPECT_GT(Gap(), 10.f);
    EXPECT_FALSE(car.CanConnectTrailer());
    EXPECT_LT(trailer.CurrentSpeed(), 0.05f);
}

TEST_F(Trailer, ABrokenCouplingUncouplesTheCarAndItsLights) {
    auto& lights = car.object().Add<CarLighting>();
    // Set before coupling, so that the limit is in place when the joint is made.
    trailer.JointConfig.BrakeForce = 40000.f;
    Couple();
    EXPECT_EQ(lights.AdditionalLighting, trailer.CarLighting);

    // Throwing the trailer backwards at 15 while the car stands overloads the joint; nobody
    // presses the hitch control.
    trailer.RB().SetVelocity(kBack * 15.f);
    Simulate(0.2f);
    EXPECT_FALSE(car.ConnectedTrailer());
    EXPECT_FALSE(lights.AdditionalLighting);
}

}  // namespace
