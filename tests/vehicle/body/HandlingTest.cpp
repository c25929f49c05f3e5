/*
 * Holds every car of the fleet to figures for its kind, driven by pedals on an empty lot, and then
 * checks a bare starter car for backfires and for repeatable driving. Each fleet test runs once
 * for each row of kFleet, on a car made from a garage entry and with its engine running. Most
 * begin with Launch, which leaves the car near the origin heading along z, so that x reads as
 * sideways drift and z as distance covered.
 */
#include "content/vehicles/VehicleDesign.h"
#include "support/Fleet.h"
#include "vehicle/body/Wheel.h"

using namespace engine;
using namespace test;
using namespace Vantor;

namespace {

// The times form a band: a car that is too quick for its kind fails just like one that is too
// slow.
struct Figures {
    const char* id;
    float quickest, slowest;  ///< seconds from 0 to 100 km/h
    float leastTopSpeed;      ///< km/h
    float stoppingDistance;   ///< metres from 100 km/h
};

// The id finds the design and also names the test, so it has to be unique and made of letters,
// digits or underscores.
constexpr Figures kFleet[] = {
    {"pitanga", 8, 13, 160, 45}, {"mico", 11, 16, 135, 45},  {"jatoba", 6.5f, 9, 190, 45},  {"carcara", 4, 6, 240, 40},
    {"tatu", 10, 15, 140, 45},   {"sertao", 9, 14, 150, 45}, {"capivara", 13, 20, 120, 50}, {"anta", 18, 35, 105, 55},
};

/// Each car as it leaves the garage, with everything on it.
class Handling : public OnAnEmptyLot, public testing::WithParamInterface<Figures> {
protected:
    // The car is a member and already stands on the lot here; the second lets it settle with the
    // engine running.
    Handling() {
        car.StartEngine();
        Simulate(1.f);
    }

    static const content::VehicleDesign& Design() {
        return *std::ranges::find(content::FleetDesigns(), GetParam().id, &content::VehicleDesign::id);
    }
    Vec3 Position() const { return car.RB().Position(); }
    // Measured from 0 to either side, so a turn of 10 degrees to the left reads -10 and not 350.
    float Heading() const { return DeltaAngle(0.f, EulerAngles(car.RB().Rotation()).y); }
    float ForwardSpeed() const { return Dot(car.RB().Velocity(), car.transform().Forward()); }
    /// The highest that `reading` gets meanwhile.
    static float Peak(float seconds, const std::function<float()>& reading) {
        // Starting from 0 means that readings which stay negative give 0.
        float peak = 0.f;
        for (float time = 0.f; time < seconds; time += Time::kFixedStep)
            Simulate(Time::kFixedStep), peak = std::max(peak, reading());
        return peak;
    }

    CarController& car = *ShowCar(GarageEntry({}, GetParam().id)).Get<CarController>();
    Pedals& pedals = TakeTheWheel(car);
};

TEST_P(Handling, AcceleratesAsItsKindShouldAndHoldsItsLineFlatOut) {
    // Time in the simulation, so the speed of the machine has no effect on the result.
    const double start = Time::Now();
    pedals.throttle = 1.f;
    ASSERT_TRUE(SimulateUntil([&] { return car.SpeedInHour() >= 100.f; }, 60.f));
    EXPECT_THAT(Time::Now() - start, testing::AllOf(testing::Gt(GetParam().quickest), testing::Lt(GetParam().slowest)));

    // A further minute flat out gives even slow cars time to reach their top speed, and gives any
    // pull to one side time to show.
    Simulate(60.f);
    EXPECT_GT(car.SpeedInHour(), GetParam().leastTopSpeed);
    EXPECT_NEAR(Position().x, 0.f, 0.5f);
    // A sudden yaw of 0.2 rad/s must shrink to a fortieth within 3 s with the steering left alone.
    car.RB().SetAngularVelocity(kUp * 0.2f);
    Simulate(3.f);
    EXPECT_NEAR(car.RB().AngularVelocity().y, 0.f, 0.005f) << "a gust must die away";
}

TEST_P(Handling, StopsShortAndStraight) {
    Launch(car, 100 * kKmh);
    // A slight turn at the start, which would grow under braking if the car were unstable.
    car.RB().SetAngularVelocity(kUp * 0.02f);
    pedals.brake = 1.f;
    // The brake pedal also drives the car backwards, so the signed speed is watched to catch the
    // moment of standstill.
    ASSERT_TRUE(SimulateUntil([&] { return ForwardSpeed() < 0.1f; }));
    EXPECT_LT(Position().z, GetParam().stoppingDistance);
    EXPECT_NEAR(Position().x, 0.f, 0.5f);
    EXPECT_NEAR(Heading(), 0.f, 2.f);
}

TEST_P(Handling, NeitherRollsNorSpinsInAFullLockSwerve) {
    // Four speeds with coasting, throttle and brake make twelve swerves for each car, the fastest
    // at its own minimum top speed.
    for (const float speed : {30.f, 60.f, 100.f, GetParam().leastTopSpeed}) {
        for (const auto& [throttle, brake] : {std::pair{0.f, 0.f}, {1.f, 0.f}, {0.f, 1.f}}) {
            SCOPED_TRACE(fmt::format("{} km/h, throttle {}, brake {}", speed, throttle, brake));
            // Cleared before Launch, or its run-up would be driven with the pedals of the previous
            // round.
            pedals.steer = pedals.throttle = pedals.brake = 0.f;
            Launch(car, speed * kKmh);
            pedals.throttle = throttle;
            float slide = 0.f, lean = 0.f;
            // Right, left, right and straight, 0.9 s each, so the weight is thrown across the car
            // twice.
            for (const float steer : {1.f, -1.f, 1.f, 0.f}) {
                pedals.steer = steer;
                lean = std::max(lean, Peak(0.9f, [&] {
                                    // Released below 5 m/s, before the pedal would start to
                                    // reverse the car.
                                    pedals.brake = car.CurrentSpeed() > 5.f ? brake : 0.f;
                                    if (car.CurrentSpeed() > 8.f)
                                        slide = std::max(slide, std::abs(car.VelocityAngle()));
                                    // The angle between the car's up axis and the world's grows
                                    // with roll and pitch alike.
                                    return Angle(car.transform().Up(), kUp);
                                }));
            }
            EXPECT_LT(lean, 9.f);
            EXPECT_LT(slide, 25.f);
        }
    }
}

TEST_P(Handling, TurnsAtAJunctionOnAKeyWithoutSliding) {
    Launch(car, 35 * kKmh);
    pedals.steer = 1.f;
    float slip = 0.f;
    ASSERT_TRUE(SimulateUntil([&] {
        // Keeps the speed near 35 km/h, so that the turn is not made easier by slowing down.
        pedals.throttle = car.SpeedInHour() < 35.f ? 0.5f : 0.f;
        // Keeps the worst slip of any wheel at any step, and so catches even a short slide.
        for (const Ref<Wheel>& wheel : car.Wheels) slip = std::max(slip, wheel->SlipNormalized());
        return Heading() > 90.f;
    }));
    EXPECT_LT(slip, 1.f);
    // The car starts along z, so at 90 degrees x tells how wide the turn was.
    EXPECT_LT(Position().x, 16.f);
}

TEST_P(Handling, SlidesOnTheHandBrakeAndIsCaught) {
    Launch(car, 60 * kKmh);
    pedals.steer = 1.f;
    pedals.handBrake = true;
    // Sliding in a right-hand turn gives a negative angle, hence the sign.
    ASSERT_TRUE(SimulateUntil([&] { return car.VelocityAngle() < -20.f; }, 2.f));
    pedals.handBrake = false;
    pedals.steer = 0.f;
    pedals.throttle = 1.f;
    // Peak also simulates the 2.5 s of recovery, so the two checks after it read the car at the
    // end of that time.
    EXPECT_LT(Peak(2.5f, [&] { return std::abs(car.VelocityAngle()); }), 50.f);
    EXPECT_NEAR(car.VelocityAngle(), 0.f, 2.f);
    EXPECT_GT(car.SpeedInHour(), 30.f);
}

TEST_P(Handling, BacksAwayFromAWallAndDrivesOnWithThePedalsAlone) {
    AddBlock({0, 0, 20}, {40, 10, 1});
    pedals.throttle = 1.f;
    Simulate(8.f);
    // The wall's near face is at 19.5 and the position is the car's middle: a car 4 m long would
    // stop at 17.5.
    EXPECT_NEAR(Position().z, 19.5f - Design().chassis.length / 2, 0.1f);

    // The second round starts from a moving car and not from rest at the wall, so both changes of
    // direction are tried again under way.
    for (int turn = 0; turn < 2; ++turn) {
        pedals.throttle = 0.f, pedals.brake = 1.f;
        ASSERT_TRUE(SimulateUntil([&] { return ForwardSpeed() < -4.f; }, 5.f));
        pedals.throttle = 1.f, pedals.brake = 0.f;
        ASSERT_TRUE(SimulateUntil([&] { return ForwardSpeed() > 2.f; }, 4.f));
    }
}

TEST_P(Handling, StandsStillWhenParkedOnTheLevelAndOnAHill) {
    // Without a driver, player or engine, the car has to hold itself.
    car.CarControl = nullptr;
    car.IsPlayerVehicle = false;
    car.StopEngine();
    const Vec3 hillside{0.f, 100.f, 0.f};
    for (const float slope : {0.f, 11.f}) {
        const Quat tilt = Euler(-slope, 0.f, 0.f);
        // The block is 2 thick and its centre lies 1 below along the tilted axis, so its surface
        // passes through the hillside point at any slope.
        SceneObject& ground = AddBlock(hillside + tilt * kDown, {100.f, 2.f, 100.f}, tilt).object();
        for (const float heading : {0.f, 60.f, 180.f}) {
            SCOPED_TRACE(fmt::format("{} degrees steep, heading {}", slope, heading));
            // The heading is applied inside the tilt, so the car turns on the slope and keeps its
            // wheels on it.
            car.transform().SetPose(hillside, tilt * Euler(0.f, heading, 0.f));
            // Set rolling, so it has to come to rest by itself within the 8 s and not merely stay
            // where it was put.
            car.RB().SetVelocity(car.transform().Forward() * 3.f);
            Simulate(8.f);
            const Vec3 parked = Position();
            Simulate(20.f);
            // At most 5 mm of creep in 20 s.
            EXPECT_TRUE(Near(Position(), parked, 0.005f));
        }
        // The next slope is built around the same point, so this one has to go first.
        ground.SetActive(false);
    }
}

INSTANTIATE_TEST_SUITE_P(Fleet, Handling, testing::ValuesIn(kFleet), [](const auto& info) { return info.param.id; });

TEST(StarterCar, BackfiresNowAndThenOnTheAutomaticGearbox) {
    AddFloor();
    CarController& car = AddBareCar();
    car.Engine.ProbabilityBackfire = 1.f;
    std::vector<int> gears;
    // The gear is noted at each backfire, to show that shifting up sets them off.
    car.BackFireAction.Connect(car, [&] { gears.push_back(car.CurrentGear()); });
    TakeTheWheel(car).throttle = 1.f;
    ASSERT_TRUE(SimulateUntil([&] { return car.CurrentGear() == 4; }));
    // Backfires in lower gears, or several in one gear, do no harm.
    EXPECT_THAT(gears, testing::IsSupersetOf({3, 4}));
}

TEST(StarterCar, DrivesTheSameAtAnyFrameRate) {
    /// Drives by the step, as a player's timing could not.
    struct Script : Component {
        Ref<Pedals> pedals;
        int step = 0;
        Vec3 end;

        void FixedUpdate() override {
            // Counted in physics steps: throttle up to step 249, steering from 151, handbrake from
            // 261. The position is stored as the 400th step is counted.
            pedals->throttle = step < 250 ? 1.f : 0.f;
            pedals->steer = step > 150 ? 1.f : 0.f;
            pedals->handBrake = step > 260;
            if (++step == 400) end = transform().Position();
        }
    };
    AddFloor();
    std::vector<Vec3> ends;
    for (const float rate : {30.f, 60.f, 144.f}) {
        CarController& car = AddBareCar();
        auto& script = car.object().Add<Script>();
        script.pedals = TakeTheWheel(car);
        // A long frame can run several steps and pass the 400th, so the end point comes from the
        // script and not from the car afterwards.
        ASSERT_TRUE(PlayUntil([&] { return script.step >= 400; }, 30.f, 1.f / rate));
        ends.push_back(script.end);
        // Clears the starting place for the car of the next frame rate.
        car.object().SetActive(false);
    }
    // Without this, three cars that never moved would pass as equal.
    EXPECT_GT(Length(ends[0]), 30.f);
    // Compared exactly: the same steps must give the same result to the last bit.
    EXPECT_THAT(ends, testing::Each(ends[0]));
}

}  // namespace
