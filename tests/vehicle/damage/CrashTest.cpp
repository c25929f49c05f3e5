// What crashes do to the starter car as it leaves the garage.
#include "engine/render/MeshRenderer.h"
#include "support/Fleet.h"
#include "vehicle/body/Wheel.h"
#include "vehicle/damage/DetachableObject.h"
#include "vehicle/damage/GlassDO.h"

namespace {

using namespace engine;
using namespace test;
using namespace Vantor;

// The members are initialised in this order, so the car must come first. `body` refers to the live
// mesh while `asNew` is a copy taken before any crash; dents are the difference between the two.
struct Crash : OnAnEmptyLot {
    CarController& car = *ShowCar().Get<CarController>();
    DetachableObject& bumper = *PartOf(car.object(), "FrontBumper").Get<DetachableObject>();
    DetachableObject& bonnet = *PartOf(car.object(), "Bonnet").Get<DetachableObject>();
    GlassDO& windscreen = *PartOf(car.object(), "Windscreen").Get<GlassDO>();
    const Mesh& body = *PartOf(car.object(), "Body").Get<MeshRenderer>()->mesh;
    const std::vector<Vec3> asNew = body.positions;

    /// `turned` is 0 for a wall that stands across the road.
    void HitWall(float kmh, float turned = 0.f) {
        Launch(car, kmh * kKmh);
        const Quat facing = Euler(0.f, turned, 0.f);
        // The centre lies 2 units behind the point 3 ahead, along the wall's own facing. Unturned,
        // that puts the centre at z = 5 and, with a depth of 2, the near face at z = 4.
        SceneObject& wall = AddBlock(kForward * 3.f + facing * kForward * 2.f, {60.f, 8.f, 2.f}, facing).object();
        Simulate(3.f);
        // The wall is switched off so that the car can drive on or be launched at another one.
        wall.SetActive(false);
    }
    void Repair() {
        car.RestoreVehicle();
        Simulate(3.f);
    }
    // Vertices are matched by index, so this holds only while the body keeps its vertex count and
    // order.
    float DeepestDent() const {
        float deepest = 0.f;
        for (std::size_t i = 0; i < asNew.size(); ++i)
            deepest = std::max(deepest, Distance(asNew[i], body.positions[i]));
        return deepest;
    }
    bool LostAWheel() const {
        return std::ranges::any_of(car.Wheels, [](const Ref<Wheel>& wheel) { return wheel->IsDead(); });
    }
};

TEST_F(Crash, AScrapeOrAKnockDentsAndOnlyAHardCrashTearsThingsOff) {
    struct Case {
        float kmh, turned, leastDent;
        bool bumperLoose, windscreenGone, wheelOff;
    };
    // The same 50 km/h only scratches at 78 degrees but loosens the bumper head-on. The windscreen
    // goes from 65 and a wheel from 100, so each threshold lies between two neighbouring rows.
    for (const Case& test : {Case{30, 0, 0.04f, false, false, false},
                             {50, 78, 0.03f, false, false, false},
                             {50, 0, 0.15f, true, false, false},
                             {65, 0, 0.25f, true, true, false},
                             {100, 0, 0.4f, true, true, true}}) {
        SCOPED_TRACE(fmt::format("{} km/h, turned {}", test.kmh, test.turned));
        HitWall(test.kmh, test.turned);
        EXPECT_GT(DeepestDent(), test.leastDent);
        EXPECT_EQ(bumper.IsLoose(), test.bumperLoose);
        EXPECT_EQ(windscreen.IsDead(), test.windscreenGone);
        EXPECT_EQ(LostAWheel(), test.wheelOff);
        EXPECT_GT(car.EngineHealth(), 0.6f);
        Repair();
        // The match must be exact, because the next case measures from the same `asNew` and
        // leftover dents would add to its result.
        ASSERT_EQ(DeepestDent(), 0.f);
    }
}

TEST_F(Crash, LoosePanelsSwingInTheWindUntilItTearsThemOff) {
    // Measured against the car's own up, so the car pitching under throttle is not mistaken for
    // the bonnet opening.
    const auto gape = [&] { return Angle(bonnet.transform().Up(), car.transform().Up()); };
    HitWall(60.f);
    // At this speed both panels must be loose yet still on their hinges, or there would be nothing
    // left for the wind to swing.
    ASSERT_TRUE(bonnet.Hinge() && bumper.Hinge());
    const float ajar = gape();
    EXPECT_GT(ajar, 5.f);
    EXPECT_GT(Angle(bumper.transform().Up(), car.transform().Up()), 5.f);

    car.StartEngine();
    TakeTheWheel(car).throttle = 1.f;
    // The run has two stages: just past 45 km/h the bonnet has opened at least 10 degrees further
    // but both panels still hold, and only with more speed do they go.
    ASSERT_TRUE(SimulateUntil([&] { return car.SpeedInHour() > 45.f; }));
    EXPECT_GT(gape(), ajar + 10.f);
    EXPECT_FALSE(bonnet.IsDetached() || bumper.IsDetached());
    ASSERT_TRUE(SimulateUntil([&] { return bonnet.IsDetached() && bumper.IsDetached(); }));
    Simulate(8.f);
    for (const DetachableObject* panel : {&bonnet, &bumper}) EXPECT_NEAR(panel->transform().Position().y, 0.f, 0.5f);
}

TEST_F(Crash, AWreckIsRepairedAndDrivesAsNew) {
    const float mass = car.RB().Mass();
    HitWall(110.f);
    HitWall(60.f);
    const auto lost = std::ranges::find_if(car.Wheels, [](const Ref<Wheel>& wheel) { return wheel->IsDead(); });
    // Stops the test if no wheel came off, since the next line dereferences the iterator.
    ASSERT_NE(lost, car.Wheels.end());
    EXPECT_NEAR((*lost)->WheelView->Position().y, 0.2f, 0.15f) << "it lies in the road";
    EXPECT_TRUE(bumper.IsDetached());

    Repair();
    EXPECT_FALSE(LostAWheel() || bumper.IsLoose() || bonnet.IsLoose() || windscreen.IsDead());
    // Compared exactly, so losing a wheel and panels may leave no trace in the mass after a
    // repair.
    EXPECT_EQ(car.RB().Mass(), mass);
    Launch(car, 0.f);
    car.StartEngine();
    TakeTheWheel(car).throttle = 1.f;
    ASSERT_TRUE(SimulateUntil([&] { return car.SpeedInHour() > 100.f; }, 13.f));
    // Staying within half a unit of the centre line at full throttle shows that the wheels are
    // back in place and pull evenly.
    EXPECT_NEAR(car.transform().Position().x, 0.f, 0.5f);
}

}  // namespace
