/*
 * Checks how a wheel or a caller learns what ground lies at a point. Ground entities attached to a
 * block or a terrain name a ground type, and simulated wheels pick up the matching config. The
 * last test follows the shared GroundDetection instance through duplication, destruction and
 * replacement.
 */
#include "engine/render/Terrain.h"
#include "support/TestCar.h"
#include "vehicle/body/Wheel.h"
#include "vehicle/ground/GroundDetection.h"

using namespace engine;
using namespace test;
using namespace Vantor;

namespace {

TEST(Ground, AWheelFeelsWhatItStandsOn) {
    AddFloor();
    // The block spans z 0.5 to 20.5 with its top at 0.01, so the front wheels rest on sand and the
    // rear ones stay on the floor.
    AddBlock({0, -0.49f, 10.5f}, {10, 1, 20}).object().Add<ObjectGroundEntity>(GroundType::Sand);
    const CarController& car = AddBareCar();
    Simulate(0.2f);
    EXPECT_EQ(car.Wheels[0]->CurrentGroundConfig().GroundType, GroundType::Sand);
    EXPECT_EQ(car.Wheels[2]->CurrentGroundConfig().GroundType, GroundType::Asphalt);
    EXPECT_LT(car.Wheels[0]->WheelCollider().sidewaysFriction.stiffness, 0.7f);
}

TEST(Ground, ATerrainAnswersByItsHeaviestPaintAndWithItsDefaultOutside) {
    AddBareCar();
    auto land = std::make_shared<TerrainData>();
    land->size = {30, 1, 20};
    land->heights.assign(4, 0.f);
    land->layers.resize(2);
    land->weightGrid = {3, 2};
    // Two weights per cell, row by row along x, in cells of 10 by 10. The third cell holds 0.2 and
    // 0.8, so point (25, 5) is layer 1, Sand. The tied second cell and the unpainted last cell
    // both fall to layer 0, Dirt.
    land->weights = {1, 0, 0.5f, 0.5f, 0.2f, 0.8f, 0, 1, 1, 0, 0, 0};
    Ref<TerrainGroundEntity> ground;
    Assemble([&] {
        SceneObject& terrain = SceneObject::Create("Terrain");
        terrain.transform().SetPosition({100, 0, 100});
        terrain.Add<TerrainCollider>(land);
        ground = terrain.Add<TerrainGroundEntity>();
        ground->GroundConfigs = {{"", 0, GroundType::Dirt}, {"", 1, GroundType::Sand}, {"", 1, GroundType::Gravel}};
        ground->CacheDominantTextures();
    });
    // Layer 1 is configured twice; the duplicate is logged and the first entry, Sand, stays in
    // force.
    EXPECT_TRUE(Logged("The value [1] is already in the dictionary"));

    using enum GroundType;
    const std::pair<Vec2, GroundType> cases[] = {{{5, 5}, Dirt},     {{15, 5}, Dirt},   {{25, 5}, Sand},
                                                 {{5, 15}, Sand},    {{25, 15}, Dirt},  {{-1, 5}, Asphalt},
                                                 {{5, 25}, Asphalt}, {{35, 5}, Asphalt}};
    for (const auto& [at, type] : cases)
        EXPECT_EQ(ground->GetGroundConfig({100 + at.x, 0, 100 + at.y})->GroundType, type) << at.x << ", " << at.y;
}

TEST(Ground, TheFirstDetectionWinsUntilItIsDestroyed) {
    const Ref<GroundDetection> first = SceneObject::Create("First").Add<GroundDetection>();
    const Ref<GroundDetection> second = SceneObject::Create("Second").Add<GroundDetection>();
    PlayFrames(1);
    EXPECT_EQ(GroundDetection::Instance, first);
    EXPECT_FALSE(second);

    Destroy(first->object());
    PlayFrames(1);
    // With no instance left, the lookup still yields a config that can be dereferenced, with zero
    // stiffness.
    EXPECT_EQ(GroundDetection::GetGroundConfig(GroundType::Sand)->WheelStiffness, 0.f);
    EXPECT_TRUE(Logged("Scene without GroundDetection"));
    const GroundDetection& third = SceneObject::Create("Third").Add<GroundDetection>();
    EXPECT_EQ(GroundDetection::Instance, &third);
}

}  // namespace
