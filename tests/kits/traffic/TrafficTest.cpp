/*
 * Runs the traffic at three depths. The flow tests step bare cars along a lane graph and compare
 * their outlines on the plan, the graph test looks for paths, and the scene tests let a
 * TrafficSystem make real cars around a camera. Those last share a fixture that must be begun with
 * a graph before its system can be used; a box on the player's layer then serves as obstacle or as
 * the one who crashes. Random seeds are fixed where a flow is built directly, so its runs start
 * alike.
 */
#include "art/city/layout/CityLayout.h"
#include "content/city/CityTraffic.h"
#include "engine/render/Camera.h"
#include "kits/traffic/TrafficSystem.h"
#include "support/PhysicsScene.h"

using namespace engine;
using namespace kits;
using art::city::CityLayout;
using art::city::Footprint;
using art::city::OnPlan;

namespace {

constexpr float kHalfAnHour = 30.f * 60.f;
constexpr int kPlayerLayer = 8;

Footprint Outline(const Pose& pose, float length) {
    return Footprint::Around(OnPlan(pose.position), Normalized(OnPlan(pose.rotation * kForward)), {1.8f, length});
}

// Fills the layout with cars and fails at the first sampled moment when two outlines overlap or a
// car has stood for a minute. ASSERT leaves this function only, which is enough because the
// callers do nothing after it.
void DriveForHalfAnHour(const CityLayout& layout, int count) {
    const auto graph = content::city::BuildLanes(layout);
    TrafficFlow flow(graph, Random(1));
    Random random(2);
    // Counts up only when the flow accepts the car; a refused place is drawn again. The loop
    // therefore needs a layout with room for the whole count.
    for (int cars = 0; cars < count;) {
        const int lane = random.Range(0, graph->LaneCount());
        if (!(*graph)[lane].IsLink())
            cars += flow.Add({lane, random.Range(0.f, 70.f)}, {random.Range(3.6f, 5.4f), random.Range(0.8f, 1.1f)}, 0.f)
                        .has_value();
    }

    constexpr float kStep = 0.05f;
    for (int step = 0; step < int(kHalfAnHour / kStep); ++step) {
        flow.Step(kStep, {});
        // Twenty steps of 0.05 s make one second, so the flow moves finely while the comparison of
        // all pairs is made once a second.
        if (step % 20 != 0) continue;
        std::vector<Footprint> outlines;
        // The index serves as the car's id, which holds here because the flow is new and no car is
        // removed from it.
        for (int car = 0; car < count; ++car) {
            ASSERT_LT(flow[car].stoodFor, 60.f) << "after " << float(step) * kStep << " s";
            const Footprint outline = Outline(flow.PoseOf(car), flow[car].driver.length);
            for (const Footprint& other : outlines)
                ASSERT_FALSE(outline.Overlaps(other))
                    << outline.front.x << ", " << outline.front.y << " after " << float(step) * kStep << " s";
            outlines.push_back(outline);
        }
    }
}

TEST(TrafficFlow, CrossesTheWholeTownForHalfAnHourWithoutAJamOrATouch) {
    DriveForHalfAnHour(CityLayout::Shared(), 100);
}

TEST(TrafficFlow, KeepsMovingWithEveryCarOfTheGameAtTheRoundabout) {
    art::city::CityPlan plan = art::city::CityPlan::Load();
    // Two streets cross at (0, 260), and four more frame them at x = -100 and 100 and at 160 and
    // 360 on the other axis, so cars that leave the crossing can come round to it again.
    plan.streets = {{"", {{0, 140}, {0, 380}}, true}, {"", {{-120, 260}, {120, 260}}, true},
                    {"", {{-100, 140}, {-100, 380}}}, {"", {{100, 140}, {100, 380}}},
                    {"", {{-120, 160}, {120, 160}}},  {"", {{-120, 360}, {120, 360}}}};
    plan.sites.clear();
    DriveForHalfAnHour(CityLayout(plan), 20);
}

TEST(TrafficFlow, GoesRoundAParkedCarWithoutTouchingItOrAnyOther) {
    const auto graph = content::city::BuildLanes(CityLayout::Shared());
    // Northbound: left and right of a street's lane, and in each lane of an avenue.
    for (const float x : {121.f, 122.1f, 123.2f, 3.2f, 6.6f}) {
        SCOPED_TRACE(x);
        const Vec3 parked(x, 0, 80);
        // Three discs stand in for one parked car: with centres 1 m apart and a radius of 0.95 m
        // they reach from z = 78.05 to 81.95, just inside the 4 m outline used for the overlap
        // check.
        const TrafficFlow::Obstacle discs[] = {{parked + kBack, 0.95f}, {parked, 0.95f}, {parked + kForward, 0.95f}};
        TrafficFlow flow(graph, Random(1));
        std::vector<int> cars;
        int passed = 0;
        // 2400 steps of 0.05 s are two minutes. A car is offered to a lane every 240 steps, which
        // is every 12 s and so ten times in all.
        for (int step = 0; step < 2400; ++step) {
            // A stream in every lane of that street, both ways.
            for (const float side : {-6.6f, -3.2f, 3.2f, 6.6f}) {
                const int lane = graph->Nearest({(x > 100.f ? 120.f : 0.f) + side, 0, 80})->lane;
                // On the steps between, Add is not called at all. On the others it may still
                // refuse, and then there is no car to follow.
                if (const auto car = step % 240 ? std::nullopt : flow.Add({lane, 6.f}, {}, 5.f)) cars.push_back(*car);
            }
            flow.Step(0.05f, discs);
            std::vector<Footprint> outlines{Outline({parked}, 4.f)};
            for (const int car : cars) {
                const Footprint outline = Outline(flow.PoseOf(car), flow[car].driver.length);
                for (const Footprint& other : outlines) ASSERT_FALSE(outline.Overlaps(other)) << "step " << step;
                outlines.push_back(outline);
            }
            // A car is taken out once it reaches a link, the end of its lane. Where it came from
            // is read before Remove, and only those that came along the parked car's lane count as
            // passed. Cars still on the way at the end are not counted, which the bound of 6 out
            // of 10 allows for.
            std::erase_if(cars, [&](int car) {
                if (!(*graph)[flow[car].lane].IsLink()) return false;
                passed += flow[car].cameFrom == graph->Nearest(parked)->lane;
                flow.Remove(car);
                return true;
            });
        }
        EXPECT_GE(passed, 6) << "of 10";
    }
}

TEST(LaneGraph, FindsTheDriveBetweenTwoPlacesOnTheRightHandSide) {
    const auto graph = content::city::BuildLanes(CityLayout::Shared());
    // The goal lies behind the start, on the same northbound lane.
    const auto path = graph->FindPath({123, 0, 90}, {123, 0, 30});
    ASSERT_TRUE(path);
    std::vector<Vec3> points;
    for (const int waypoint : *path) points.push_back(graph->WaypointPosition(waypoint));
    // The path has to set off forwards, away from the goal. Going straight back would be 60 m; the
    // length asked for below can only come from driving round.
    EXPECT_GT(points.front().z, 90.f);
    EXPECT_TRUE(test::Near(points.back(), {122, 0, 45}, 20.f));
    EXPECT_THAT(Path3(points).Length(), testing::AllOf(testing::Gt(350.f), testing::Lt(520.f)));

    // Two roads without a link between them: the search must come back empty.
    LaneGraph apart;
    for (const float x : {0.f, 50.f}) apart.AddRoad(Path3({{x, 0, 0}, {x, 0, 50}}), 10.f);
    EXPECT_FALSE(apart.FindPath(kZero, {50, 0, 0}));
}

// Keeps the last lamp state it was told, so that tests can read what a car signals. Calls for
// reversing lights are dropped.
struct Lamps final : Component, IVehicleLights {
    BlinkType blinker = BlinkType::Stop;
    bool brake = false, main = false;

    void DeactivateLights() override { blinker = BlinkType::Stop, brake = main = false; }
    void Initialize() override {}
    void SetBlinker(BlinkType type) override { blinker = type; }
    void SetBrakeLights(bool active) override { brake = active; }
    void SetMainLights(bool active) override { main = active; }
    void SetReverseLights(bool) override {}
    void UpdateLights(float) override {}
};

struct Traffic : testing::Test {
    // The models, the obstacle mask and the camera are in place before the number of cars is
    // raised, so the first car already carries Lamps and minds the player's layer.
    void Begin(std::shared_ptr<const LaneGraph> graph, int cars) {
        camera.object().SetTag(Camera::kMainTag);
        system = SceneObject::Create("Traffic").Add<TrafficSystem>(std::move(graph));
        system->settings.models = {{{"Car", [](SceneObject& root) {
                                         root.Add<Lamps>();
                                         root.Add<TrafficCar>().crashesWith = MaskOf(kPlayerLayer);
                                     }}}};
        system->settings.obstacles = MaskOf(kPlayerLayer);
        system->SetReferenceCamera(camera.transform());
        system->SetMaxVehicles(cars);
    }

    /// One car, coming from behind the camera up a road that turns right at z = 100.
    Ref<TrafficCar> BeginOnOneRoad(Lane::Leeway leeway = {}) {
        test::AddFloor();
        auto graph = std::make_shared<LaneGraph>();
        const int road = graph->AddRoad(Path3({{0, 0, -100}, {0, 0, 100}}), 10.f),
                  on = graph->AddRoad(Path3({{10, 0, 110}, {900, 0, 110}}), 10.f);
        graph->SetLeeway(road, leeway);
        graph->AddLink(road, on, 0, Path3({{0, 0, 100}, {2, 0, 108}, {10, 0, 110}}), 5.f, Turn::Right);
        // Leads the far end back to the start, so that neither road is a dead end.
        graph->AddLink(on, road, 1, Path3({{900, 0, 110}, {0, 0, -100}}), 5.f, Turn::None);
        camera.transform().SetPosition({5, 2, 0});
        Begin(graph, 1);
        // EXPECT rather than ASSERT, since ASSERT cannot be used in a function that returns a
        // value.
        EXPECT_TRUE(test::PlayUntil([&] { return !system->ActiveCars().empty(); }));
        return system->ActiveCars().at(0);
    }

    // The position is a point on the ground: the box is 1.4 m high and is lifted by half of that
    // to stand on it.
    static Rigidbody& AddPlayer(Vec3 position) {
        SceneObject& player = test::AddBlock(position + kUp * 0.7f, {1.8f, 1.4f, 4.f}).object();
        player.SetLayer(kPlayerLayer);
        return player.Add<Rigidbody>(Rigidbody::Settings{.mass = 1200.f});
    }

    Camera& camera = SceneObject::Create("Camera").Add<Camera>();
    Ref<TrafficSystem> system;
};

TEST_F(Traffic, FollowsTheCameraAcrossTownAndComesAndGoesOnlyOutOfSight) {
    camera.transform().SetPosition({30, 2, -450});
    Begin(content::city::BuildLanes(CityLayout::Shared()), 20);
    const auto inView = [&](Vec3 at) {
        return Distance(at, camera.transform().Position()) < system->settings.drawDistance &&
               camera.Sees(Bounds::Around(at, Vec3(4.f)));
    };
    std::map<const TrafficCar*, Vec3> before;
    int seen = 0;
    for (int frame = 0; frame < 4500; ++frame) {
        camera.transform().SetPosition(camera.transform().Position() + kForward * 0.2f);
        test::Simulate(Time::kFixedStep);
        std::map<const TrafficCar*, Vec3> now;
        for (const auto& car : system->ActiveCars()) now[&*car] = car->transform().Position();
        // Compares the two frames both ways. A car in view before must still be there and have
        // moved less than 1 m, so none vanishes or leaps; a car in view now must have existed
        // before, so none pops up. The map starts empty, so even the first frame may not show a
        // new car in view.
        for (const auto& [one, other] : {std::pair(&before, &now), std::pair(&now, &before)})
            for (const auto& [car, at] : *one)
                ASSERT_TRUE(!inView(at) || (other->contains(car) && Distance(other->at(car), at) < 1.f))
                    << "frame " << frame;
        seen += int(std::ranges::count_if(now, [&](const auto& car) { return inView(car.second); }));
        before = std::move(now);
    }
    // On average more than three cars in view per frame; without this, an empty town would pass
    // the check above.
    EXPECT_GT(seen, 4500 * 3);
    EXPECT_LE(system->transform().ChildCount(), 20) << "the pool is used again";

    system->SetMaxVehicles(3);
    camera.transform().SetPosition({30, 2, -450});
    test::Simulate(3.f);
    EXPECT_EQ(system->ActiveCars().size(), 3u);
}

TEST_F(Traffic, BrakesForThePlayerThenDrivesOnSignallingItsTurn) {
    const Ref<TrafficCar> car = BeginOnOneRoad();
    const Lamps& lamps = *car->object().Get<Lamps>();
    Rigidbody& player = AddPlayer({0, 0, 30});
    test::Simulate(20.f);
    // The player's box is 4 m long, so its rear is at z = 28. The upper bound keeps the car's
    // centre at least 2.5 m behind that.
    EXPECT_THAT(car->transform().Position().z, testing::AllOf(testing::Gt(20.f), testing::Lt(25.5f)));
    EXPECT_TRUE(lamps.brake);
    EXPECT_FALSE(car->Crashed());

    system->SetNight(true);
    EXPECT_TRUE(lamps.main);
    Destroy(player.object());
    ASSERT_TRUE(test::PlayUntil([&] { return car->transform().Position().z > 45.f; }));
    EXPECT_FALSE(lamps.brake);
    // No signal yet at 45 m, but one at 90 m: the turn itself begins at 100.
    EXPECT_EQ(lamps.blinker, BlinkType::Stop);
    ASSERT_TRUE(test::PlayUntil([&] { return car->transform().Position().z > 90.f; }));
    EXPECT_EQ(lamps.blinker, BlinkType::Right);
}

TEST_F(Traffic, SignalsAndPassesAPlayerWhoStaysInItsLane) {
    // The leeway to the right is what lets the car leave its line; the other tests on this road
    // keep the default and expect it to stop.
    const Ref<TrafficCar> car = BeginOnOneRoad({.right = 2.8f});
    AddPlayer({0, 0, 30});
    ASSERT_TRUE(test::PlayUntil([&] { return car->transform().Position().x > 0.5f; }));
    EXPECT_EQ(car->object().Get<Lamps>()->blinker, BlinkType::Right);
    // A crash ends the wait too, so it is reported by the next line and not as a timeout.
    ASSERT_TRUE(test::PlayUntil([&] { return car->Crashed() || car->transform().Position().z > 50.f; }));
    EXPECT_FALSE(car->Crashed());
    EXPECT_NEAR(car->transform().Position().x, 0.f, 0.1f);
}

TEST_F(Traffic, WaitsAtTheLineWhileThePlayerIsInTheJunction) {
    const Ref<TrafficCar> car = BeginOnOneRoad();
    camera.transform().SetPosition({5, 2, 20});
    Rigidbody& player = AddPlayer({9, 0, 110});
    test::Simulate(30.f);
    // Half the length added to the centre gives the front bumper, which must rest where the link
    // begins, at z = 100.
    EXPECT_NEAR(car->transform().Position().z + car->size.z / 2.f, 100.f, 0.5f);
    Destroy(player.object());
    EXPECT_TRUE(test::PlayUntil([&] { return car->transform().Position().x > 15.f; }));
}

TEST_F(Traffic, IsPushedByACrashAndDrivesOnAfterwards) {
    const Ref<TrafficCar> car = BeginOnOneRoad();
    Rigidbody& blocker = AddPlayer({0, 0, 30});
    test::Simulate(20.f);
    const Vec3 stood = car->transform().Position();
    Destroy(blocker.object());
    // Set down behind the standing car and slightly to one side. The box's front is 5 - 2 = 3 m
    // behind the car's centre, and at 16 m/s it would cover 3.2 m in the 0.2 s that follow.
    Rigidbody& player = AddPlayer(stood + Vec3(0.3f, 0, -5.f));
    player.SetVelocity(kForward * 16.f);

    test::Simulate(0.2f);
    EXPECT_TRUE(car->Crashed());
    EXPECT_GT(player.Velocity().z, 4.f) << "a wall would have stopped it";
    EXPECT_EQ(car->object().Get<Lamps>()->blinker, BlinkType::Hazard);
    test::Simulate(2.f);
    EXPECT_GT(car->transform().Position().z, stood.z + 3.f);

    // By then the car must be back on its line as well as out of the crashed state.
    ASSERT_TRUE(test::PlayUntil([&] { return car->transform().Position().z > 80.f; }));
    EXPECT_FALSE(car->Crashed());
    EXPECT_NEAR(car->transform().Position().x, 0.f, 0.1f);
}

}  // namespace
