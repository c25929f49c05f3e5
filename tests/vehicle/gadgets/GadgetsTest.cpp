/*
 * Sets a car on a sliding and on a turning deck, and a needle in a car's dashboard, then checks
 * after a fixed time where each has got to.
 */
#include "support/TestCar.h"
#include "vehicle/gadgets/BodyGadgets.h"
#include "vehicle/gadgets/DashboardInsideCar.h"

using namespace engine;
using namespace test;
using namespace Vantor;

namespace {

SceneObject& AddDeck() {
    // Thin enough for its top to be at 0.01, and kinematic, so the weight of the car doesn't push
    // it away.
    SceneObject& deck = AddBlock(kZero, {10, 0.02f, 10}).object();
    deck.Add<Rigidbody>(Rigidbody::Settings{.kinematic = true});
    return deck;
}

TEST(MoveRB, ShuttlesAParkedCarThereAndBack) {
    auto& shuttle = AddDeck().Add<MoveRB>();
    shuttle.EndPosition = kRight * 4.f;
    shuttle.Speed = 1.f;
    shuttle.UseRBMovePosition = true;
    const CarController& car = AddBareCar();
    // At speed 1 the deck needs 4 seconds to reach its end at 4; 3 seconds later it is on its way
    // back at 1.
    Simulate(4.f);
    EXPECT_NEAR(car.RB().Position().x, 4.f, 0.2f);
    Simulate(3.f);
    EXPECT_NEAR(car.RB().Position().x, 1.f, 0.2f);
}

TEST(RotateRB, TurnsTheCarThatStandsOnIt) {
    AddDeck().Add<RotateRB>().RotateVelocity = kUp * 18.f;
    CarController& car = AddBareCar();
    // The brake stops the car rolling, so it turns with the deck: 18 degrees a second for 5
    // seconds makes 90.
    TakeTheWheel(car).handBrake = true;
    Simulate(5.f);
    EXPECT_NEAR(car.transform().EulerAngles().y, 90.f, 2.f);
}

TEST(DashboardInsideCar, FollowsTheCarFreezesWhenSmashedAndRestsWhenOff) {
    AddFloor();
    CarController& car = AddBareCar();
    TakeTheWheel(car);
    auto& dashboard = car.object().AddChild("Dashboard").Add<DashboardInsideCar>();
    dashboard.SpeedArrow = dashboard.object().AddChild("Needle").transform();
    dashboard.MaxSpeed = 40.f;
    Launch(car, 20.f);
    // Smashed at 20, half of MaxSpeed, the needle must keep its 135 degrees for the next 5 seconds
    // whatever the car does. Switching the dashboard off takes it to its rest at 30.
    dashboard.Kill();
    Simulate(5.f);
    EXPECT_NEAR(dashboard.SpeedArrow->LocalEulerAngles().z, 135.f, 1.f);
    dashboard.SetEnabled(false);
    EXPECT_NEAR(dashboard.SpeedArrow->LocalEulerAngles().z, 30.f, 0.01f);
}

}  // namespace
