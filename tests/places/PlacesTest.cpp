/*
 * Checks how places in the town are found, shown and entered. Queries run against the checkpoint
 * registry that loading the town fills, and one checkpoint has its minimap icon swapped. Locations
 * are trigger spheres through which the test moves the player's car, clicking the prompt as a
 * player would.
 */
#include "engine/physics/Collider.h"
#include "places/checkpoints/JobCheckpoints.h"
#include "places/locations/LocationsManager.h"
#include "places/locations/VehicleCustomsLocation.h"
#include "shell/Layers.h"
#include "support/TaxiTown.h"

using namespace engine;
using namespace KorvelStudios;
using namespace test;

namespace {

struct Places : TaxiTown {
    template <class Location>
    static Location& AddLocation(Vec3 position) {
        // The sphere has a radius of 8 m, which decides where neighbouring places overlap in the
        // tests below.
        SceneObject& place = SceneObject::Create("place");
        place.SetLayer(Layers::kTriggers);
        place.transform().SetPosition(position);
        place.Add<SphereCollider>(8.f).SetTrigger(true);
        return place.Add<Location>();
    }
};

TEST_F(Places, AreaQueriesIncludeBothLimitsAndDrawWithoutRepeats) {
    Load();
    const JobCheckpoints& registry = *JobCheckpoints::Instance;
    const JobTypeCheckpoint pickUp{.EnterPassenger = true};
    EXPECT_EQ(registry.GetCheckpointsOnArea(pickUp, kZero, 100.f, 200.f).size(), 4u);
    // Narrowing both limits by 0.1 loses all four, so they lie exactly on the limits of the query
    // above.
    EXPECT_EQ(registry.GetCheckpointsOnArea(pickUp, kZero, 100.1f, 199.9f).size(), 0u);
    EXPECT_TRUE(registry.GetCheckpointsByType({.food = true}).empty());
    // Asking for five must return the same set as the plain query, without a repeat to fill up the
    // number.
    EXPECT_THAT(registry.GetRandomCheckpointsOnArea(pickUp, kZero, 0.f, 100.f, 5),
                testing::UnorderedElementsAreArray(registry.GetCheckpointsOnArea(pickUp, kZero, 0.f, 100.f)));
    // A count of 0 sets no limit rather than returning nothing.
    EXPECT_EQ(registry.GetRandomCheckpointsOnArea(pickUp, kZero, 0.f, 900.f, 0).size(), 10u);
}

TEST_F(Places, ASpawnedIconStandsInForTheBuiltInOneUntilTheCheckpointGoesDark) {
    Load();
    CheckpointJob& checkpoint = *JobCheckpoints::Instance->checkpoints.front();
    checkpoint.SpawnMinimapIcon("PassengerPoint");
    checkpoint.SetEnableVisual(true);
    // This reference turns false once the icon is destroyed, which is checked after a frame has
    // passed.
    const Ref<SceneObject> spawned = checkpoint.spawnedMinimapIcon;
    EXPECT_TRUE(spawned->ActiveSelf());
    EXPECT_FALSE(checkpoint.checkpointMinimapIcon->ActiveSelf());

    checkpoint.SetEnableVisual(false);
    checkpoint.SetEnableVisual(true);
    PlayFrames(1);
    EXPECT_FALSE(spawned);
    EXPECT_TRUE(checkpoint.checkpointMinimapIcon->ActiveSelf());
}

TEST_F(Places, TheFirstLocationKeepsThePromptWhichWaitsUntilItCanBeEntered) {
    struct Workshop : VehicleCustomsLocation {
        int visits = 0;
        void Enter() override { ++visits; }
    };
    Load();
    AddLocation<Workshop>(kCarStart);
    const auto& first = AddLocation<Workshop>(kCarStart + kForward * 40.f);
    const auto& second = AddLocation<Workshop>(kCarStart + kForward * 54.f);
    Play(0.5f);
    EXPECT_TRUE(LocationsManager::InLocation());
    EXPECT_FALSE(TextVisible("Oficina")) << "on foot";

    InputEvents::PressKey(Key::F);
    Play(1.5f);
    // The spheres reach from 32 to 48 m and from 46 to 62 m. At 40 the car is in the first alone,
    // at 47 in both, and the first must keep the prompt.
    PutCarAt(kCarStart + kForward * 40.f);
    PutCarAt(kCarStart + kForward * 47.f);
    Click("buttons/tablet");
    Click("header/close");
    Play(0.5f);
    Click("Oficina");
    EXPECT_EQ(std::pair(first.visits, second.visits), std::pair(1, 0));

    // At 58 m the car has left the first sphere but is still within the second.
    PutCarAt(kCarStart + kForward * 58.f);
    EXPECT_FALSE(TextVisible("Oficina"));
}

}  // namespace
