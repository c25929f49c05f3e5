/*
 * Checks what surrounds a seated character: which steering wheel model is current, which pieces of
 * a figure vanish with its head, and when a seat or a driver stays empty. The wheel tests share a
 * fixture that fills the manager's list, plays one frame and then discards what that frame
 * reported. The head tests build a bare figure, gather its pieces by name and only then hide the
 * head, since hiding works on what was gathered. The seat tests run two frames and look at what
 * has been set up.
 */
#include "characters/seated/DriverCharacter.h"
#include "characters/seated/PlayerCharacterInCar.h"
#include "characters/seated/SteeringWheelManager.h"
#include "characters/selection/CharactersData.h"
#include "engine/animation/Animator.h"
#include "engine/core/Assets.h"
#include "support/Play.h"

using namespace engine;
using namespace KorvelStudios;

namespace {

struct Wheels : testing::Test {
    SceneObject& car = SceneObject::Create("Car");
    SteeringWheelManager& wheels = car.AddChild("SteeringWheels").Add<SteeringWheelManager>();
    Transform& factory = car.AddChild("Factory", {0.f, 0.6f, 0.5f}, Euler(20, 0, 0)).transform();
    Transform& wood = car.AddChild("Wood").transform();
    std::vector<float> selected;

    // The list is filled before the first frame, so the manager starts with all three entries. Two
    // of them share the wood transform and differ only in steerSize, which is how the tests tell
    // them apart in the selected list.
    Wheels() {
        wheels.steerings = {{.steerTransform = factory},
                            {.steerTransform = wood, .steerSize = 0.19f},
                            {.steerTransform = wood, .steerSize = 0.17f}};
        wheels.OnSteeringSelect.Connect(Owner::Forever(), [this](auto wheel) { selected.push_back(wheel.steerSize); });
        test::PlayFrames(1);
        // Drops whatever the first frame reported, so that a test counts only the selections it
        // causes itself.
        selected.clear();
    }
};

TEST_F(Wheels, TheFirstModelIsTheFrameAndEveryModelOfAWheelIsSelectedInTurn) {
    EXPECT_TRUE(test::Near(wheels.transform().Position(), factory.Position()));
    EXPECT_LT(Angle(wheels.transform().Rotation(), factory.Rotation()), 0.01f);

    // Wood stands at indexes 1 and 2, so one call reports 0.19 and then 0.17, and the current
    // index ends at 2.
    wheels.SetSteerTransform(wood);
    EXPECT_THAT(selected, testing::ElementsAre(0.19f, 0.17f));
    EXPECT_EQ(wheels.currentSteering(), 2) << "the later one";

    wheels.SetSteerTransform(car.transform());
    // With three entries 3 is the first index past the end, and -1 lies just below the start.
    wheels.SetSteering(3);
    wheels.SetSteering(-1);
    EXPECT_EQ(selected.size(), 2u) << "neither an unknown wheel nor an index out of range changes anything";
    EXPECT_EQ(wheels.currentSteering(), 2);
}

TEST_F(Wheels, AnEmptyListHasNoCurrentWheel) {
    wheels.steerings.clear();
    EXPECT_FALSE(wheels.currentWheel());
    wheels.SetSteering(0);
    EXPECT_TRUE(selected.empty());
}

/// A figure with the bones a head check needs, and some pieces on its head.
SceneObject& Figure(std::initializer_list<const char*> children) {
    SceneObject& root = SceneObject::Create("Figure");
    // The map holds one node name for each human bone, found by the bone's number. Only the neck
    // is filled in.
    auto map = std::make_shared<HumanoidMap>();
    (*map)[std::size_t(HumanBone::Neck)] = "Neck";
    root.AddChild("Neck");
    root.Add<Animator>().SetHumanoid(map);
    for (const char* name : children) root.AddChild(name);
    return root;
}

TEST(HeadObjects, AreFoundByTheirNamesAndInsideTheAccessories) {
    SceneObject& figure = Figure({"Hat_Cap", "Hair01", "Shirt", "HeadAccessories", "Accessories"});
    SceneObject& accessories = figure.transform().Find("Accessories")->object();
    for (const char* name : {"Earring", "Sunglass", "Watch", "glasses"}) accessories.AddChild(name);
    figure.transform().Find("HeadAccessories")->object().AddChild("Earring");
    auto& driver = figure.Add<DriverCharacter>();

    driver.CollectHeadObjects();
    std::vector<std::string> names;
    for (const auto& piece : driver.headObjects) names.push_back(piece->Name());
    // The order counts too. "Shirt" and "Watch" are left out, and "glasses" matches in lower case.
    // "Accessories" is searched but not listed itself, while "HeadAccessories" is taken whole, so
    // the earring inside it is not listed again.
    EXPECT_THAT(names, testing::ElementsAre("Hat_Cap", "Hair01", "HeadAccessories", "Earring", "Sunglass", "glasses"));

    driver.SetHideHead(true);
    EXPECT_FALSE(driver.headObjects.front()->ActiveSelf());
    EXPECT_TRUE(test::Near(figure.transform().Find("Neck")->LocalScale(), kOne)) << "the pieces go, not the head";
}

TEST(HeadObjects, WithoutAnyTheNeckFoldsAwayAndComesBack) {
    SceneObject& figure = Figure({"Shirt"});
    auto& driver = figure.Add<DriverCharacter>();
    driver.CollectHeadObjects();
    const Ref<Transform> neck = figure.transform().Find("Neck");
    // No child counts as a head piece here, so hiding falls back on scaling the neck bone to zero,
    // and showing has to restore it to one.
    driver.SetHideHead(true);
    EXPECT_TRUE(test::Near(neck->LocalScale(), kZero));
    driver.SetHideHead(false);
    EXPECT_TRUE(test::Near(neck->LocalScale(), kOne));
}

TEST(SeatedAvatar, WithNoCharacterToChooseFromTheSeatStaysEmpty) {
    // An empty list under the asset's usual name leaves the seat nobody to spawn.
    Assets::Register<CharactersData>(CharactersData::kAssetName, [] { return CharactersData{}; });
    auto& seat = SceneObject::Create("Seat").Add<PlayerCharacterInCar>();
    test::PlayFrames(2);
    EXPECT_FALSE(seat.playerCharacter);
    EXPECT_FALSE(seat.Character);
}

TEST(SeatedAvatar, AFigureOutsideACarStaysUnseatedWithItsRigOff) {
    SceneObject& figure = Figure({});
    // The figure has no car above it, so the driver finds no vehicle and the rig's weight must be
    // exactly 0.
    auto& rig = figure.AddChild("Rig").Add<Rig>();
    auto& driver = figure.Add<DriverCharacter>();
    test::PlayFrames(2);
    EXPECT_FALSE(driver.insideVehicle);
    EXPECT_EQ(rig.weight, 0.f);
}

}  // namespace
