/*
 * Tests the drivers that steer cars along an AIPath, from sampling the path to whole laps. AddPath
 * lays out waypoints and AddDriven puts a driver into a car of the fleet; a path has to exist
 * before its driver starts to simulate. The Circuit fixture supplies the proving ground's track,
 * and its Lap method measures how far a car strays and slides.
 */
#include "content/proving_ground/GroundPlan.h"
#include "content/proving_ground/Grounds.h"
#include "content/proving_ground/Racers.h"
#include "content/vehicles/VehicleDesign.h"
#include "support/TestCar.h"
#include "vehicle/ai/DriftAIControl.h"
#include "vehicle/ai/PursuitAIControl.h"
#include "vehicle/ai/RaceAIControl.h"

using namespace content::proving_ground;
using namespace engine;
using namespace test;
using namespace Vantor;

namespace {

AIPath& AddPath(const std::vector<Vec3>& points, bool looped, float speedLimit = 20.f) {
    AIPath* path = nullptr;
    Assemble([&] {
        path = &SceneObject::Create("Path").Add<AIPath>();
        path->LoopedPath = looped;
        for (const Vec3& point : points)
            path->Waypoints.push_back({path->object().AddChild("Point", point).transform(), 4.f, 4.f, speedLimit});
    });
    return *path;
}

// The seat function serves as AddBareCar's prepare step, so the driver is there before the
// creation hooks run. What it returns is dropped on the way, hence the lookup at the end. The
// model must be the id of a fleet design.
template <class Driver>
Driver& AddDriven(Pose pose, Driver& (*seat)(CarController&), std::string_view model = "pitanga") {
    const auto& design = *std::ranges::find(content::FleetDesigns(), model, &content::VehicleDesign::id);
    return *AddBareCar(pose, seat, design.chassis, design.handling).object().template Get<Driver>();
}

TEST(AIPath, IsSampledByDistanceRoundALoopOrUpToItsEnd) {
    const std::vector<Vec3> square = {kZero, {0, 0, 10}, {10, 0, 10}, {10, 0, 0}};
    const AIPath &loop = AddPath(square, true, 200.f), &line = AddPath(square, false);
    EXPECT_EQ(AIPath::FirstPath, &loop);
    EXPECT_EQ(loop.Length(), 40.f);
    // On the loop of 40, distance 45 wraps to 5, halfway along the first side. The path is a curve
    // through the corners, not a polygon: with neighbours at x = 10 on both sides, the midpoint
    // bows out to -(10 + 10) / 16 = -1.25.
    EXPECT_TRUE(Near(loop.GetRoutePoint(45).Position, {-1.25f, 0, 5}));
    // Distance -5 wraps to 35, the middle of the closing side, which bows out in the same way.
    EXPECT_TRUE(Near(loop.GetRoutePoint(-5).Position, {5, 0, -1.25f}));
    // The waypoints ask for 200, but the sampled limit is held to 150.
    EXPECT_EQ(loop.GetRoutePoint(3).SpeedLimit, 150.f);
    // The open path has three sides of 10 and no closing one, and a distance beyond 30 stays at
    // the last point.
    EXPECT_EQ(line.Length(), 30.f);
    EXPECT_TRUE(Near(line.GetRoutePoint(20).Position, square[2]));
    EXPECT_TRUE(Near(line.GetRoutePoint(35).Position, square[3]));
}

TEST(AIDriver, SwitchesItselfOffWithoutAUsablePathOrTuning) {
    // Seats a driver in a fresh car and expects it to disable itself and log why.
    const auto givesUp = [](auto seat, std::string_view complaint) {
        const Component& driver = seat(AddBareCar().object());
        Simulate(0.1f);
        EXPECT_FALSE(driver.Enabled());
        EXPECT_TRUE(Logged(complaint));
    };
    // A path of one point has no length to follow, so it counts as no path.
    AIPath& stub = AddPath({kZero}, true);
    givesUp([](SceneObject& car) -> Component& { return car.Add<RaceAIControl>(); }, "AIPath not found");
    // The stub has to be gone before a usable path takes its place; the drivers below then get as
    // far as missing their tuning.
    Destroy(stub.object());
    PlayFrames(1);
    AddPath({kZero, kOne}, false);
    givesUp([](SceneObject& car) -> Component& { return car.Add<DriftAIControl>(); }, "AIConfig not found");
    givesUp([](SceneObject& car) -> Component& { return car.Add<PursuitAIControl>(); }, "AIConfigAsset is Null");
}

TEST(RaceDriver, StandsAtASpeedLimitOfZero) {
    AddPath({kZero, {0, 0, 100}}, false, 0.f);
    const auto& driver = AddDriven({}, SeatRacer);
    Simulate(Time::kFixedStep);
    // A NaN from dividing by the zero limit would fail this comparison as well.
    EXPECT_EQ(driver.Acceleration() + driver.BrakeReverse(), 0.f);
}

TEST(RaceDriver, OvertakesAStandingCarBoostsInTheZoneAndStopsAtTheEnd) {
    AddFloor();
    AddPath({kZero, {0, 0, 100}, {0, 0, 200}}, false, 8.f);
    const CarController& obstacle = AddBareCar({{0.3f, 0, 60}});
    // The zone reaches from z = 120 to 140. The car's nose enters before its centre does, which is
    // why the boost is expected near 118.
    BoxCollider& zone = AddBlock({0, 0, 130}, Vec3(20));
    zone.SetTrigger(true);
    // A probability of 1 takes chance out of the test.
    zone.object().Add<AITrigger>().BoostProbability = 1.f;
    const auto& driver = AddDriven({}, SeatRacer);

    ASSERT_TRUE(SimulateUntil([&] { return driver.Boost(); }));
    EXPECT_NEAR(driver.transform().Position().z, 118.f, 1.f);
    EXPECT_TRUE(Near(obstacle.RB().Position(), {0.3f, 0, 60}, 0.05f)) << "it was not touched";
    Simulate(25.f);
    EXPECT_TRUE(driver.Finished());
    EXPECT_FALSE(driver.Boost());
    EXPECT_LT(driver.Car()->CurrentSpeed(), 0.01f);
}

TEST(RaceDriver, BacksOffAWallAndResetsWhenStuckAgain) {
    AddFloor();
    // The inner faces are at z = 3.5 and -4.5, so the car has room to back off but soon meets the
    // second wall.
    for (const float z : {4.f, -5.f}) AddBlock({0, 0, z}, {60, 20, 1});
    AddPath({kZero, {0, 0, 100}}, false);
    const auto& driver = AddDriven({}, SeatRacer);
    bool reset = false;
    driver.object().Get<CarController>()->AfterResetVehicleAction.Connect(driver, [&] { reset = true; });
    ASSERT_TRUE(SimulateUntil([&] { return driver.Reverse(); }, 5.f));
    // Stops short of the reset, to show that backing off is tried first.
    Simulate(1.9f);
    EXPECT_LT(driver.transform().Position().z, -2.f);
    EXPECT_FALSE(reset);
    EXPECT_TRUE(SimulateUntil([&] { return reset; }, 7.f));
}

class Circuit : public testing::Test {
protected:
    Circuit() {
        AddFloor().transform().SetPosition(kDown * 1.07f);
        Assemble([&] { path = AddCircuit(SceneObject::Create("Ground")); });
    }

    /// Drives the laps and gives the furthest that the car got from the middle of the track.
    float Lap(const PositioningAIControl& driver, float laps) {
        float furthest = 0.f;
        const bool done = SimulateUntil(
            [&] {
                // The driver may not have its car yet in the first steps.
                if (!driver.Car()) return false;
                furthest = std::max(furthest, Distance(driver.transform().Position(), driver.ProgressPoint().Position));
                // Near standstill the angle between heading and velocity means little, so slides
                // count only above 8 m/s.
                slide =
                    std::max(slide, driver.Car()->CurrentSpeed() > 8.f ? std::abs(driver.Car()->VelocityAngle()) : 0.f);
                // Reversing means that the driver got stuck. It ends the drive at once and fails
                // the check below.
                return driver.Reverse() || driver.ProgressDistance > laps * path->Length();
            },
            90.f * laps);
        EXPECT_TRUE(done && !driver.Reverse());
        return furthest;
    }

    Ref<AIPath> path;
    float slide = 0.f;
};

TEST_F(Circuit, TheRacerLapsThreeTimesUnaided) {
    // The car's centre has to stay a metre inside the edge of the track.
    EXPECT_LT(Lap(AddDriven(Plan().PoseAt(1), SeatRacer), 3.f), Plan().circuitWidth / 2 - 1.f);
}

TEST_F(Circuit, TheDrifterSlidesRoundIt) {
    const auto& driver = AddDriven(Plan().PoseAt(1), SeatDrifter, "carcara");
    // A drifter may swing up to a metre over the edge, but must really slide to pass.
    EXPECT_LT(Lap(driver, 1.f), Plan().circuitWidth / 2 + 1.f);
    EXPECT_GT(slide, 15.f);
}

TEST_F(Circuit, ThePursuerReachesAMovingTargetAndParksWithoutOne) {
    for (auto& waypoint : path->Waypoints) waypoint.SpeedLimit = 10.f;
    CarController& quarry = *AddDriven(Plan().PoseAt(40), SeatRacer).object().Get<CarController>();
    // The pursuer is given its target while its car is built, so the quarry has to exist first.
    const CarController& hunter = AddBareCar(Plan().PoseAt(1), [&](CarController& car) { SeatPursuer(car, quarry); });
    ASSERT_TRUE(SimulateUntil([&] { return Distance(hunter.RB().Position(), quarry.RB().Position()) < 8.f; }, 90.f));
    // Shows that the quarry was caught on the move and had not simply stopped.
    EXPECT_GT(quarry.CurrentSpeed(), 8.f);

    // From here on quarry refers to a destroyed car and must not be read.
    Destroy(quarry.object());
    Simulate(8.f);
    EXPECT_TRUE(hunter.InHandBrake());
    EXPECT_LT(hunter.CurrentSpeed(), 0.01f);
}

}  // namespace
