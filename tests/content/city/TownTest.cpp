/*
 * Checks the assembled city from the side of the systems that use it. The first two tests start
 * the game in the city scene and compare the shared layout with physics, the navigation mesh and
 * the lists of checkpoints, poles and stations found there: one looks at what jobs need, the other
 * at ground, resets and traffic lanes. The remaining tests assemble the town or build a street
 * network themselves, to look at which meshes are kept around the camera, at a build that fails
 * while painting goes on in another thread, and at street plans that must be refused.
 */
#include <future>

#include "art/city/layout/CityLayout.h"
#include "content/city/CityScene.h"
#include "content/shell/ShellScenes.h"
#include "engine/core/Frame.h"
#include "engine/core/Scene.h"
#include "engine/data/DataFile.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"
#include "jobs_world/energy/EnergiaPosteObject.h"
#include "jobs_world/energy/EnergiaWorld.h"
#include "kits/traffic/TrafficSystem.h"
#include "places/checkpoints/JobCheckpoints.h"
#include "places/world/RepositionPlayer.h"
#include "player_vehicles/fuel/FuelStationLocation.h"
#include "shell/Layers.h"
#include "support/Play.h"
#include "support/Shell.h"
#include "vehicle/ground/GroundEntity.h"

using namespace engine;
using namespace art;
using namespace KorvelStudios;
using namespace art::city;
namespace Energia = KorvelStudios::Gameplay::GameJob::Energia;

namespace {

// Road and terrain are left out, so a clearance check that uses this mask reports what stands on
// the ground and not the ground that cars drive on.
constexpr LayerMask kScenery = MaskOf(Layers::kDefault, Layers::kProps);

std::string Where(Vec3 point) {
    return fmt::format("at {:.1f}, {:.1f}", point.x, point.z);
}

// The height of `point` is ignored: the ray runs from y = 99 down to y = -101 and gives the first
// hit in `layers`, or nothing.
std::optional<RaycastHit> Under(Vec3 point, LayerMask layers) {
    return Physics::Raycast({point.x, 99.f, point.z}, kDown, 200.f, layers);
}

/// Both ends and the middle of every street.
std::vector<Vec3> StreetPoints(const CityLayout& layout) {
    std::vector<Vec3> points;
    // A way with a 200 m centre line is sampled at 0 m and 100 m; its far end is covered only
    // where another way starts.
    for (const Way& way : layout.streets.ways)
        for (const float share : {0.f, 0.5f})
            points.push_back(layout.land().Drape(way.At(share * way.centre.Length(), 3.f)));
    return points;
}

// Food and objects are judged by the scarcer of the two: nine food points and three for objects
// give min(9, 3) = 3 and fail, however many passengers wait nearby.
void ExpectWorkNear(Vec3 car) {
    const JobCheckpoints& registry = *JobCheckpoints::Instance;
    EXPECT_GE(registry.GetCheckpointsOnArea({.EnterPassenger = true}, car, 20.f, 600.f).size(), 12u) << Where(car);
    int food = 0, objects = 0;
    for (const auto& checkpoint : registry.checkpoints) {
        if (Distance(checkpoint->transform().Position(), car) > 600.f) continue;
        // A checkpoint that offers both kinds counts in both tallies.
        food += checkpoint->colectPoint.colectFood;
        objects += checkpoint->colectPoint.colectObjects;
    }
    EXPECT_GE(std::min(food, objects), 4) << Where(car);
}

// Follows one checkpoint through a job: onward stops must exist at a fitting distance, the
// passenger must have firm and free ground, and a car must be able to reach the trigger from
// either side. An ASSERT here leaves only this function, so the caller still goes on to the next
// checkpoint.
void ExpectUsable(CheckpointJob& checkpoint) {
    const JobCheckpoints& registry = *JobCheckpoints::Instance;
    const Vec3 position = checkpoint.transform().Position(), standing = checkpoint.passengerPoint->Position();
    SCOPED_TRACE(Where(position));
    EXPECT_FALSE(registry.GetCheckpointsOnArea({.ExitPassenger = true}, position, 250.f, 1500.f).empty());
    for (const JobTypeCheckpoint stop : {JobTypeCheckpoint{.food = true}, JobTypeCheckpoint{.objects = true}})
        EXPECT_GE(registry.GetCheckpointsOnArea(stop, position, 150.f, 700.f).size(), 5u);

    // The ray starts 1 m above the passenger's feet and ends 1 m below them, so pavement that is
    // too high or too low is still found and then measured.
    const auto pavement = Physics::Raycast(standing + kUp, kDown, 2.f, MaskOf(Layers::kDefault));
    ASSERT_TRUE(pavement);
    EXPECT_NEAR(pavement->point.y, standing.y, 0.1f);
    // Centred 1 m up with a radius of 0.5 m, the sphere spans 0.5 m to 1.5 m above the feet and
    // does not touch the pavement itself.
    EXPECT_FALSE(Physics::CheckSphere(standing + kUp, 0.5f, kScenery));

    const auto onMesh = NavMesh::SamplePosition(position, 20.f, 1);
    ASSERT_TRUE(onMesh);
    // A mesh point nearby is not enough: it could lie on an island. Only a complete path from the
    // city's centre proves that it is connected.
    EXPECT_EQ(NavMesh::CalculatePath(kZero, *onMesh).status, NavPathStatus::Complete);
    const auto trigger = checkpoint.object().Get<Collider>();
    // The offset stops 1.6 m short of the passenger's distance: with the passenger 5.6 m away it
    // is 4 m. It is applied both ways along the right axis, so the trigger must reach equally far
    // on both sides.
    const Vec3 kerb = checkpoint.transform().Right() * (Length(Flat(standing - position)) - 1.6f);
    // For a point inside a collider the closest point is the point itself, so a match within 1 cm
    // means that the trigger contains it.
    for (const Vec3 inside : {*onMesh, position + kerb + kUp, position - kerb + kUp})
        EXPECT_TRUE(test::Near(trigger->ClosestPoint(inside), inside, 0.01f));
}

TEST(Town, GivesTheJobsWhatTheyNeedFromEveryStreet) {
    test::StartGameIn(content::kCityScene);
    const CityLayout& layout = CityLayout::Shared();
    for (const Vec3 car : StreetPoints(layout)) ExpectWorkNear(car);
    for (const auto& checkpoint : JobCheckpoints::Instance->checkpoints) ExpectUsable(*checkpoint);

    for (const Pole& pole : layout.poles) {
        const Vec3 foot = layout.OnGround(pole.position);
        EXPECT_TRUE(NavMesh::SamplePosition(foot, 20.f, 1)) << Where(foot);
    }
    // Poles under 40 m apart leave no point of their kerb 20 m from one.
    for (size_t way = 0; way < layout.streets.ways.size(); way += 2) {
        const Path2& kerb = layout.streets.ways[way].kerb;
        for (float at = 0.f; at < kerb.Length(); at += 5.f)
            EXPECT_TRUE(std::ranges::any_of(layout.poles, [&, point = kerb.At(at)](const Pole& pole) {
                return Distance(pole.position, point) < 20.f;
            }));
    }

    // The energy company, with every point its runs use inside its yard, and poles for it to break.
    const auto companies = Scenes::FindAll<Energia::EmpresaEnergiaLocation>();
    ASSERT_EQ(companies.size(), 1u);
    const Energia::EmpresaEnergiaLocation& company = *companies[0];
    ASSERT_TRUE(company.VehicleJobSpawnPoint && company.PlayerVehicleParkPosition);
    ASSERT_TRUE(company.checkpointIndicator && company.timeTrigger && company.worldIcon);
    const Ref<Collider> yard = company.object().Get<Collider>();
    ASSERT_TRUE(yard && yard->IsTrigger());
    for (const Vec3 point : {company.VehicleJobSpawnPoint->Position(), company.PlayerVehicleParkPosition->Position(),
                             company.timeTrigger->transform().Position()})
        EXPECT_TRUE(test::Near(yard->ClosestPoint(point + kUp), point + kUp, 0.01f)) << Where(point);
    EXPECT_FALSE(company.checkpointIndicator->ActiveSelf());
    EXPECT_FALSE(company.timeTrigger->Shown());
    // A trigger of another location must not overlap the yard, or a player could be in two places
    // at once. The yard is skipped first because it would intersect itself. Comparing world bounds
    // is stricter than comparing shapes, since a box can overlap where the shape inside does not.
    for (const Ref<Collider>& other : Scenes::FindAll<Collider>()) {
        if (other == yard || !other->IsTrigger() || !other->object().Get<ILocation>()) continue;
        EXPECT_FALSE(other->WorldBounds().Intersects(yard->WorldBounds())) << other->object().Path();
    }
    const auto& poles = Energia::EnergiaPosteObject::postesList;
    EXPECT_EQ(poles.size(), layout.poles.size()) << "every street light can break";
    const Vec3 gate = company.VehicleJobSpawnPoint->Position();
    int inUntimedRing = 0;
    for (const Ref<Energia::EnergiaPosteObject>& poste : poles) {
        ASSERT_TRUE(poste->lightRenderer && poste->darkLantern) << poste->object().Path();
        EXPECT_FALSE(poste->IsBroken());
        const float distance = Distance(poste->object().transform().Position(), gate);
        // Both limits are open: of poles at 140 m, 300 m and 600 m from the gate, only the one at
        // 300 m adds to the count.
        inUntimedRing += distance > 150.f && distance < 600.f;
    }
    EXPECT_GE(inUntimedRing, 20);

    const auto stations = Scenes::FindAll<FuelStationLocation>();
    ASSERT_EQ(stations.size(), 2u);
    EXPECT_NE(stations[0]->main, stations[1]->main);
    for (const auto& station : stations) {
        const Pose bay = station->transform().WorldPose();
        // The bay's pose floats 1 m above the ground. That height matters to the sweep below,
        // which starts from it and has to pass over the ground, not through it, for the 18 m ahead
        // of the bay.
        EXPECT_NEAR(Physics::Raycast(bay.position, kDown)->distance, 1.f, 0.02f);
        EXPECT_FALSE(
            Physics::BoxCast(bay.position, {1.3f, 0.6f, 3.f}, bay.rotation, bay.rotation * kForward, 18.f, kScenery));
    }
}

TEST(Town, IsSolidUnderfootAndClearWhereCarsGo) {
    test::StartGameIn(content::kCityScene);
    const CityLayout& layout = CityLayout::Shared();
    EXPECT_NEAR(Under(kZero, MaskOf(Layers::kRoad))->point.y, 0.f, 1e-3f);
    EXPECT_FALSE(Physics::CheckBox({0, 3, 0}, {8, 2.7f, 8}, kIdentity, kScenery));
    for (const auto& renderer : Scenes::FindByName("Town")->GetAllInChildren<MeshRenderer>())
        EXPECT_LT(renderer->WorldBounds().max.y, 100.f);

    int desert = 0;
    // The grid runs from -limit up to, but not including, limit; with a limit of 1000 it has 116
    // points a side.
    for (float x = -layout.plan.limit; x < layout.plan.limit; x += 17.3f) {
        for (float z = -layout.plan.limit; z < layout.plan.limit; z += 17.3f) {
            // The ray sees the terrain layer alone, so a point on a road must have terrain in its
            // column as well.
            EXPECT_TRUE(Under({x, 0, z}, MaskOf(Layers::kTerrain))) << Where({x, 0, z});
            if (const auto road = Under({x, 0, z}, MaskOf(Layers::kRoad)))
                desert += road->collider->object().Get<Vantor::ObjectGroundEntity>()->GroundType ==
                          Vantor::GroundType::Desert;
        }
    }
    EXPECT_GT(desert, 100);

    // A car that is reset on a street is neither dropped from the sky nor set on a median.
    for (const Vec3 car : StreetPoints(layout)) {
        // The chosen position arrives through the callback, so the checks sit inside it. The 6 m
        // are measured in all three axes and therefore limit the height too.
        RepositionPlayer::FindSafePosition(car, [&](Vec3 position, Quat) {
            EXPECT_LT(Distance(position, car), 6.f) << Where(car);
            EXPECT_FALSE(Physics::CheckSphere(position, 1.f, kScenery)) << Where(car);
        });
    }

    const kits::LaneGraph& lanes = kits::TrafficSystem::Instance->Graph();
    for (int lane = 0; lane < lanes.LaneCount(); ++lane) {
        const Path3& path = lanes[lane].path;
        // A lane without a successor would leave its traffic nowhere to go at the end.
        EXPECT_FALSE(lanes[lane].next.empty()) << Where(path.Back());
        for (float at = 0.f; at < path.Length(); at += 6.f) {
            const Vec3 point = path.At(at);
            // The ray covers 3 m above the lane to 1 m below it. Scenery is in the mask on
            // purpose: whatever lies over the road is hit first and fails the layer check that
            // follows.
            const auto ground = Physics::Raycast(point + kUp * 3.f, kDown, 4.f, kScenery | MaskOf(Layers::kRoad));
            ASSERT_TRUE(ground) << Where(point);
            EXPECT_EQ(ground->collider->object().Layer(), Layers::kRoad) << Where(point);
            EXPECT_NEAR(ground->point.y, point.y, 0.15f) << Where(point);
            // The sphere spans 0.4 m to 3.4 m above the lane, roughly the space a vehicle's body
            // passes through.
            EXPECT_FALSE(Physics::CheckSphere(point + kUp * 1.9f, 1.5f, kScenery)) << Where(point);
        }
    }
}

TEST(Town, KeepsMeshesOnlyWithinReachOfTheCameraAndDrawsThemTheSameEachTime) {
    Window::Open({.size = {64, 36}, .offscreen = true});
    Graphics::SetDrawing(false);
    Assemble(content::AddTown);
    auto& camera = SceneObject::Create("Camera").Add<Camera>();
    camera.object().SetTag(Camera::kMainTag);
    // Every triangle held, and those of the squares' coarse meshes.
    const auto trianglesAfterGoingTo = [&](Vec3 position) {
        camera.transform().SetPosition(position);
        // The set of kept meshes follows the camera as frames run, so some must pass before
        // anything is counted.
        test::PlayFrames(3);
        std::pair<int, int> triangles;
        for (const auto& renderer : Scenes::FindAll<MeshRenderer>()) {
            // Counted per renderer, so a mesh shared by two renderers counts twice. The second
            // number is a part of the first.
            triangles.first += renderer->mesh->TriangleCount();
            if (renderer->object().Name() == "Chunk") triangles.second += renderer->mesh->TriangleCount();
        }
        return triangles;
    };
    // The two visits happen in this order, far and then downtown. Repeating them below shows that
    // meshes dropped on leaving come back with the same counts.
    const auto far = trianglesAfterGoingTo(kUp * 1000.f), downtown = trianglesAfterGoingTo(kZero);
    EXPECT_EQ(far.second, 0) << "so far beyond the distance drawn, not even the coarse meshes are kept";
    EXPECT_GT(downtown.second, 0);
    EXPECT_GT(downtown.first, far.first + 10'000);
    EXPECT_EQ(trianglesAfterGoingTo(kUp * 1000.f), far);
    EXPECT_EQ(trianglesAfterGoingTo(kZero), downtown);
}

// The painting runs on a thread of its own while the town is laid. When the build fails, the game shuts down the
// scene and the assets, the layout with them, while the painting may still be at work: it must read only what it owns.
// The sanitizers' builds report it if it does not.
TEST(Town, APaintingThatOutlivesAFailedBuildReadsOnlyItsOwnSigns) {
    // The two promises fix the order across threads: `shutDown` holds the painting back until the
    // game is gone, and `painted` tells the test that it has finished.
    std::promise<void> shutDown, painted;
    // Sharing the future makes the lambda copyable, which it would not be with a plain std::future
    // in it.
    content::TownBuildHooks::beforePainting = [gone = shutDown.get_future().share()] { gone.wait(); };
    content::TownBuildHooks::afterPainting = [&] { painted.set_value(); };
    content::TownBuildHooks::beforeWaiting = [] { throw std::runtime_error("the town could not be laid"); };
    EXPECT_THAT([] { Assemble(content::AddTown); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("could not be laid")));

    // Shutting down has to come before the promise is kept; the other way round, the painting
    // could finish while the layout still existed and the test would prove nothing.
    Frame::Shutdown();
    shutDown.set_value();
    // The wait has a limit, so a painting that hangs fails the test instead of blocking it. It
    // also keeps `painted` alive while the hook that refers to it may still run.
    EXPECT_EQ(painted.get_future().wait_for(std::chrono::seconds(60)), std::future_status::ready);
}

TEST(Town, APlanWhoseStreetsCannotBeBuiltNamesTheStreet) {
    const std::pair<StreetPlan, const char*> cases[] = {
        {{"Rua Solta", {{30, 30}, {60, 60}}}, "Rua Solta to cross"},
        {{"Rua Apertada", {{25, -20}, {25, 150}}}, "more room"},
    };
    for (const auto& [street, complaint] : cases) {
        // A fresh plan for each case keeps the first bad street from causing the second complaint.
        CityPlan plan = CityPlan::Load();
        plan.streets.push_back(street);
        EXPECT_THAT([&] { StreetNetwork network(plan); },
                    testing::ThrowsMessage<DataError>(testing::HasSubstr(complaint)));
    }
}

}  // namespace
