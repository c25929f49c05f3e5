/*
 * Checks how many traffic cars the graphics setting allows, how a density zone lowers that number,
 * how a road point is found, and how a single car changes its looks. The first test runs the whole
 * city traffic and watches TrafficSystem, while the zone and the setting act on its limit. The car
 * tests share a fixture that puts paint, lights and extras on one object and reads the lamps back
 * from the paint's material.
 */
#include <set>

#include "art/city/layout/CityLayout.h"
#include "content/city/CityTraffic.h"
#include "engine/render/MeshRenderer.h"
#include "jobs_world/traffic/TrafficCamera.h"
#include "jobs_world/traffic/TriggerTrafficDensity.h"
#include "jobs_world/traffic/VehicleTrafficLightsController.h"
#include "kits/traffic/TrafficSystem.h"
#include "places/triggers/DetectTrigger.h"
#include "shell/settings/Parameters.h"
#include "support/PhysicsScene.h"

using namespace engine;
using namespace KorvelStudios;
using kits::BlinkType;
using kits::TrafficSystem;

namespace {

TEST(TrafficManager, TheSettingSaysHowManyCarsThereAreAndAZoneOnlyLowersIt) {
    content::city::AddTraffic(art::city::CityLayout::Shared());
    SceneObject::Create("Not even a main camera").Add<TrafficCamera>();
    const TrafficSystem& traffic = *TrafficSystem::Instance;
    test::Play(0.4f);
    // The limit starts at 0 and rises to the setting's value later, so cars cannot be expected at
    // once.
    EXPECT_EQ(traffic.MaxVehicles(), 0);
    ASSERT_TRUE(test::PlayUntil([&] { return traffic.ActiveCars().size() == 10; }));

    auto& zone = SceneObject::Create("Zone").Add<TriggerTrafficDensity>();
    auto& player = SceneObject::Create("Player").Add<PlayerTriggerDetector>();
    // The zone's limit and the setting's 10 are compared and the lower one holds: 3 gives 3, 0
    // gives 0, and 15 stays at 10. Leaving brings back 10 each time.
    for (const auto& [limit, allowed] : {std::pair(3, 3), {0, 0}, {15, 10}}) {
        zone.densityOnEnter = limit;
        zone.OnEnterTrigger(player);
        EXPECT_EQ(traffic.MaxVehicles(), allowed);
        zone.OnExitTrigger(player);
        EXPECT_EQ(traffic.MaxVehicles(), 10);
    }
    EXPECT_EQ(traffic.ActiveCars().size(), 10u) << "a zone clears nothing";

    // The figures fit 20 cars at full density, rounded down: 0.55 gives 11, and 0.54 gives 10.8
    // and so 10. The order matters, because each row must differ from the limit before it. If 0.54
    // came first, the limit would already be 10 and the wait would end before anything had
    // changed.
    for (const auto& [density, cars] : {std::pair(0.55f, 11), {0.54f, 10}, {0.f, 0}}) {
        GraphicsParameters::trafficDensity = density;
        ASSERT_TRUE(test::PlayUntil([&, wanted = cars] { return traffic.MaxVehicles() == wanted; }, 0.2f));
        // Unlike a zone, a change of the setting clears the road at the moment the new limit
        // appears.
        EXPECT_TRUE(traffic.ActiveCars().empty());
    }
}

TEST(TrafficManager, FindsTheRoadUnderOrNearAPosition) {
    // The block's top lies at y = 0 and its edges at 10 m from the middle.
    test::AddBlock({0, -1, 0}, {20, 2, 20});
    EXPECT_TRUE(test::Near(KorvelTrafficManager::NearestRoadPoint({5, 30, 5}), {5, 0, 5}, 0.05f));
    // 6 m beyond the edge, the nearest point on the edge is taken. At 50 m there is no road near
    // enough and the position comes back unchanged, height included.
    EXPECT_TRUE(test::Near(KorvelTrafficManager::NearestRoadPoint({16, 30, 0}), {10, 0, 0}, 0.3f));
    EXPECT_TRUE(test::Near(KorvelTrafficManager::NearestRoadPoint({50, 30, 0}), {50, 30, 0}));
}

struct TrafficCarLooks : testing::Test {
    TrafficCarLooks() {
        Assemble([&] {
            paint = car.Add<AutoColorTrafficCar>();
            paint->body = car.Add<MeshRenderer>(nullptr, shared);
            lights = car.Add<VehicleTrafficLightsController>();
            extras = car.Add<RandomObjectTrafficCar>();
        });
        // Runs after the parts are assembled, when the car has its body renderer and material.
        lights->Initialize();
    }
    // A lamp is a number in the body's material, and 1 means lit.
    bool Lit(const char* lamp) const { return paint->body->GetMaterial()->GetFloat(lamp) == 1.f; }

    MaterialPtr shared = Material::Lit();
    SceneObject& car = SceneObject::Create("Car");
    Ref<AutoColorTrafficCar> paint;
    Ref<VehicleTrafficLightsController> lights;
    Ref<RandomObjectTrafficCar> extras;
};

TEST_F(TrafficCarLooks, BlinkersChangeEveryHalfSecondAndGoOutAtTheNextChange) {
    // Time is passed in, so the table sets the clock. A row without an order just lets time go on.
    // The lamps change at 0.6, 1.2, 1.8 and 2.4: Left, ordered after 1.2, shows at 1.8, and Stop
    // at 2.0 leaves the lamp lit until 2.4.
    const struct {
        std::optional<BlinkType> order;
        float time;
        bool left, right;
    } steps[] = {
        {BlinkType::Hazard, 0.5f, false, false},
        {{}, 0.6f, true, true},
        {{}, 1.f, true, true},
        {{}, 1.2f, false, false},
        {BlinkType::Left, 1.8f, true, false},
        {BlinkType::Stop, 2.f, true, false},
        {{}, 2.4f, false, false},
        {{}, 3.f, false, false},
    };
    for (const auto& step : steps) {
        if (step.order) lights->SetBlinker(*step.order);
        lights->UpdateLights(step.time);
        EXPECT_EQ(std::pair(Lit("_BlinkLeft"), Lit("_BlinkRight")), std::pair(step.left, step.right)) << step.time;
    }
    lights->SetMainLights(true);
    EXPECT_TRUE(Lit("_FrontLights") && Lit("_RearLights"));
    // The lamps are written to the car's own material. Writing to the shared one would light up
    // every car that uses it.
    EXPECT_FALSE(shared->Has("_FrontLights"));
    lights->DeactivateLights();
    EXPECT_FALSE(Lit("_FrontLights"));
}

TEST_F(TrafficCarLooks, EachOutingHasANewColourAndHalfOfThemALoad) {
    const MaterialPtr own = paint->InstancedMaterial;
    paint->colors = {kBlack, kWhite, Color(1, 0, 0)};
    extras->objects = {car.AddChild("Surfboard"), car.AddChild("Luggage")};
    std::set<std::string> colours;
    int loads = 0;
    for (int outing = 0; outing < 200; ++outing) {
        // Switching the car off and on again stands for one outing.
        car.SetActive(false);
        car.SetActive(true);
        colours.insert(own->GetColor("_Color").ToHtmlRgb());
        for (const auto& load : extras->objects) loads += load->ActiveSelf();
    }
    // The same material is recoloured each time, so outings do not pile up new ones.
    EXPECT_EQ(paint->body->GetMaterial(), own);
    EXPECT_EQ(colours.size(), 3u);
    // The count adds up both objects, so about 100 in 200 outings is one load in every two.
    EXPECT_NEAR(loads, 100, 25);
}

}  // namespace
