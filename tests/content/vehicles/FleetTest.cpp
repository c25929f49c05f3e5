/*
 * Checks the player's cars and the traffic models, partly as bare meshes and partly as cars
 * standing on an empty lot. The mesh tests read positions, texture coordinates and the finish
 * stored in each vertex's extras to judge lamps, paint, budgets and roofs. The fixture's tests
 * show a car, let time pass, and look at its wheels, seats, damage or captured pixels. Meshes of
 * the shared models serve as the undamaged reference, so a car may deform only a copy of its own.
 */
#include "support/Fleet.h"

#include <set>

#include "content/vehicles/TrafficModels.h"
#include "content/vehicles/VehicleModel.h"
#include "engine/data/DataFile.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"
#include "player_vehicles/equipment/VehicleLightsManager.h"
#include "player_vehicles/garage/VehicleDatabase.h"
#include "vehicle/body/Wheel.h"
#include "vehicle/damage/DetachableObject.h"
#include "vehicle/jobs/NPC_Vehicle_Seat.h"

using namespace content;
using namespace engine;
using namespace art;
using namespace KorvelStudios;
using namespace test;

namespace {

using Fleet = OnAnEmptyLot;

/// Where the lenses of each lamp lie.
std::map<Lamp, Bounds> LampsOf(const std::vector<MeshPtr>& meshes) {
    std::map<Lamp, Bounds> lamps;
    for (const MeshPtr& mesh : meshes) {
        for (std::size_t i = 0; i < mesh->positions.size(); ++i) {
            // Extras run parallel to positions, so one index serves both. A lamp enters the map
            // with its first vertex, and the map's size is therefore the number of lamps found.
            if (const Lamp lamp = Finish::LampOf(mesh->extras[i]); lamp != Lamp::None)
                lamps[lamp].Add(mesh->positions[i]);
        }
    }
    return lamps;
}

TEST_F(Fleet, TheCatalogueHasEveryKindOfVehicleWithItsOwnUidAndEngine) {
    // Sets drop duplicates: among eight designs, two with the same uid would leave seven entries
    // and fail.
    std::set<std::string> uids, engines;
    std::set<VehicleJob::VehicleJobType> kinds;
    for (const VehicleDesign& design : FleetDesigns()) {
        uids.insert(design.uid);
        engines.insert(design.engineVoice);
        kinds.insert(design.jobType);
    }
    EXPECT_EQ(uids.size(), 8u);
    EXPECT_EQ(engines.size(), 8u);
    EXPECT_EQ(kinds.size(), 6u);
    EXPECT_TRUE(VehicleDatabase::instance()->GetData("fe1f99ec-3cae-4cb8-9ee0-b4d4dbbaa244")->canShowOnStore);
    // The company truck is in the shop as the prize of its task.
    const auto* truck = VehicleDatabase::instance()->GetData("f5fb6522-88bf-4aec-8914-0d183c98b737");
    EXPECT_TRUE(truck->canShowOnStore);
    // The reward is read through this pointer next, so the test must stop here if it is null.
    ASSERT_TRUE(truck->vehicleTaskReward);
    EXPECT_EQ(truck->vehicleTaskReward->taskId, "caminhao_nrv");
    EXPECT_EQ(truck->vehicleTaskReward->SecondsToReward, 600);
}

TEST_F(Fleet, EveryCarStandsOnItsWheelsWithinItsBudgetAndHasRoomForPeople) {
    for (const VehicleDesign& design : FleetDesigns()) {
        SCOPED_TRACE(design.id);
        SceneObject& car = ShowCar(GarageEntry({}, design.id));
        EXPECT_TRUE(Near(car.transform().Position(), kZero, 0.03f));
        for (const auto& wheel : car.Get<Vantor::CarController>()->Wheels)
            EXPECT_NEAR(wheel->WheelView->Position().y, design.chassis.wheelRadius, 0.01f);

        int triangles = 0;
        // Disabled renderers are left out of the budget, since they are not drawn.
        for (const auto& renderer : car.GetAllInChildren<MeshRenderer>())
            triangles += renderer->Enabled() ? renderer->mesh->TriangleCount() : 0;
        EXPECT_LT(triangles, 8800);

        // The coachwork is built again from the same shape, to ask it for the height of roof and
        // bonnet line at any point. All heights here are in the car's own space.
        const Coachwork body(design.shape, Detail::Far);
        for (const auto& seat : car.Get<NPC_Vehicle_Seat>()->seats) {
            const Vec3 hips = seat->LocalPosition();
            // With hips at 0.5 m, the roof above them has to be higher than 1.35 m.
            EXPECT_GT(body.cabin.TopAt(hips.x, hips.z) - hips.y, 0.85f);
        }
        // The eye must be left of the middle and more than 12 cm above the lower body at the front
        // of the cabin, or the body would block the view ahead.
        const Vec3 eye = PartOf(car, "Eye").transform().LocalPosition();
        EXPECT_LT(eye.x, 0.f);
        EXPECT_GT(eye.y, body.lower.TopAt(eye.x, design.shape.cabin.front) + 0.12f);
        // The next car is shown on the same spot, so this one has to be gone first.
        Destroy(car);
        PlayFrames(1);
    }
}

TEST(FleetModels, EveryCarHasEveryLampWithItsIndicatorsOnTheirOwnSides) {
    for (const VehicleDesign& design : FleetDesigns()) {
        SCOPED_TRACE(design.id);
        const auto model = VehicleModel::Of(design);
        auto lamps = LampsOf({model->body.mesh, model->lid.mesh, model->frontBumper.mesh});
        // The size is checked before the lookups below, because operator[] would add an entry for
        // a missing lamp and hide the gap.
        EXPECT_EQ(lamps.size(), 9u);
        EXPECT_LT(lamps[Lamp::BlinkLeft].max.x, 0.f);
        EXPECT_GT(lamps[Lamp::BlinkRight].min.x, 0.f);
    }
}

// Walks over each painted triangle in texture space, on a grid of 256 by 256, and notes where on
// the car each texel first appears. A texel that turns up again more than 10 cm away would carry
// one mark, such as a sticker, to two places.
TEST(FleetModels, NoTexelOfTheSkinShowsInTwoPlaces) {
    constexpr float kTexels = 256.f, kOnePlace = 0.1f;  // a lip lies a little above the paint that it covers
    for (const VehicleDesign& design : FleetDesigns()) {
        const auto model = VehicleModel::Of(design);
        std::vector panels{model->body, model->bonnet, model->frontBumper, model->rearBumper, model->lid};
        for (const auto& [key, option] : model->options) panels.push_back(option);

        std::map<std::pair<int, int>, Vec3> places;
        int shared = 0;
        for (const auto& [mesh, pivot] : panels) {
            // A panel without a mesh ends the loop at once.
            for (std::size_t first = 0; mesh && first < mesh->indices.size(); first += 3) {
                const std::uint32_t a = mesh->indices[first], b = mesh->indices[first + 1],
                                    c = mesh->indices[first + 2];
                if (!Finish::IsPainted(mesh->extras[a])) continue;
                const Vec2 origin = mesh->uvs[a] * kTexels, u = mesh->uvs[b] * kTexels - origin,
                           v = mesh->uvs[c] * kTexels - origin;
                // The triangle's bounding box in texels; both corners are included, and the test
                // on the shares sorts out what lies outside.
                const Int2 from(origin + glm::min(glm::min(u, v), 0.f)), to(origin + glm::max(glm::max(u, v), 0.f));
                for (int y = from.y; y <= to.y; ++y) {
                    for (int x = from.x; x <= to.x; ++x) {
                        const Vec2 texel = Vec2(x, y) + 0.5f - origin;
                        // Gives the weights of the two edges. With u = (4, 0), v = (0, 4) and a
                        // texel at (1, 1), the cross products are 4, 4 and 16, so the share is
                        // (0.25, 0.25).
                        const Vec2 share = Vec2(Cross2(texel, v), Cross2(u, texel)) / Cross2(u, v);
                        // Written as a negation so that a triangle without area, whose division by
                        // zero gives NaN or infinity, is skipped too.
                        if (!(share.x > 0.f && share.y > 0.f && share.x + share.y < 1.f)) continue;
                        const std::vector<Vec3>& at = mesh->positions;
                        const Vec3 place = pivot + at[a] + (at[b] - at[a]) * share.x + (at[c] - at[a]) * share.y;
                        // try_emplace stores the place only if the texel is new and returns the
                        // stored one either way, so a first visit compares a place with itself and
                        // adds 0.
                        shared += Distance(places.try_emplace({x, y}, place).first->second, place) > kOnePlace;
                    }
                }
            }
        }
        // Without this floor, a car on which no paint was found would pass with nothing shared.
        EXPECT_GT(places.size(), 10000u) << design.id;
        EXPECT_EQ(shared, 0) << design.id;
    }
}

TEST(FleetModels, TrafficLevelsKeepTheirSizeTheirLampsAndTheirBudgets) {
    constexpr int kBudgets[] = {1450, 400, 130};
    for (const TrafficModel& model : TrafficModels()) {
        for (int level = 0; level < 3; ++level) {
            SCOPED_TRACE(fmt::format("{} level {}", model.name, level));
            const MeshPtr& mesh = model.levels[level];
            EXPECT_LE(mesh->TriangleCount(), kBudgets[level]);
            EXPECT_NEAR(mesh->bounds.Size().z, model.size.z, 0.2f);
            auto lamps = LampsOf({mesh});
            EXPECT_GT(lamps[Lamp::LowBeam].Center().z, 1.f);
            EXPECT_LT(lamps[Lamp::Tail].Center().z, -1.f);
        }
    }
}

TEST(FleetModels, AHollowOutlineIsRefusedWithItsPlaceInTheFile) {
    // The change is made to a deep copy, so the data that was loaded stays as it is.
    Json file = DataFile::Load("vehicles/pitanga.json").Raw().DeepCopy();
    // The third corner, (1, 0.2), lies inside the triangle of the other three, which makes the
    // outline hollow.
    file["features"].At(0).Set("shape", Json::Parse("[[0, 0], [2, 0], [1, 0.2], [1, 2]]"));
    EXPECT_THAT([&] { DataNode(file, "car.json").As<BodyDesign>(); },
                testing::ThrowsMessage<DataError>(testing::HasSubstr("features[0].shape")));
}

TEST_F(Fleet, ANudgeLeavesTheBumperOnACrashLoosensItAndARepairPutsItBack) {
    SceneObject& car = ShowCar();
    Vantor::CarController& controller = *car.Get<Vantor::CarController>();
    const Ref<Vantor::DetachableObject> bumper = PartOf(car, "FrontBumper").Get<Vantor::DetachableObject>();
    const Ref<MeshRenderer> skin = bumper->object().Get<MeshRenderer>();
    // A copy of the positions, since the crash changes the mesh that the renderer holds.
    const std::vector<Vec3> undamaged = skin->mesh->positions;
    SceneObject& plate = PartOf(car, "FrontPlate");
    const float plateZ = plate.transform().LocalPosition().z;
    AddBlock({0, 1, 4}, {10, 2, 1});

    Launch(controller, 20.f * kKmh);
    Play(1.5f);
    EXPECT_FALSE(bumper->IsLoose());
    for (int crash = 0; crash < 2; ++crash) {
        Launch(controller, 90.f * kKmh);
        Play(1.5f);
    }
    EXPECT_TRUE(bumper->IsLoose());
    EXPECT_NE(skin->mesh->positions, undamaged);
    // The dents must be in this car's own mesh; in the shared model they would appear on every car
    // built from it.
    EXPECT_EQ(VehicleModel::Of(FleetDesigns().front())->frontBumper.mesh->positions, undamaged);
    EXPECT_GT(car.transform().Up().y, 0.9f);
    // The plate goes in with the bumper, flat and legible.
    EXPECT_LT(plate.transform().LocalPosition().z, plateZ - 0.02f);
    // The plate moves as a whole: its position changes but its vertices do not.
    EXPECT_EQ(plate.Get<MeshRenderer>()->mesh->positions, VehicleModel::Of(FleetDesigns().front())->plate->positions);

    controller.RestoreVehicle();
    Play(3.f);
    EXPECT_FALSE(bumper->IsLoose());
    EXPECT_TRUE(Near(skin->mesh->positions.front(), undamaged.front()));
}

TEST_F(Fleet, ThePictureShowsThePaintTheRimsAndALitTailLamp) {
    Window::Open({.size = {320, 180}, .offscreen = true});
    Graphics::SetDrawing(false);
    SceneObject& car = ShowCar(
        GarageEntry(R"({"BodyPaint": {"color": {"b": 1, "a": 1}}, "wheelsPaint": {"color": {"g": 1, "a": 1}}})"));
    auto& camera = SceneObject::Create("Camera").Add<Camera>();
    camera.transform().SetPosition({2.2f, 0.9f, -3.2f});
    camera.transform().LookAt({0.5f, 0.6f, -1.2f});
    // Counts pixels in which one channel clearly leads. For blue above 60, (20, 30, 200) counts
    // because 200 exceeds twice 30, while (150, 150, 200) does not.
    const auto pixelsOf = [&](int channel, int brighterThan) {
        const Image picture = Graphics::Capture(camera);
        return std::ranges::count_if(picture.pixels, [&](Pixel pixel) {
            return pixel[channel] > brighterThan &&
                   pixel[channel] > 2 * std::max(pixel[(channel + 1) % 3], pixel[(channel + 2) % 3]);
        });
    };
    EXPECT_GT(pixelsOf(2, 60), 2000);
    EXPECT_GT(pixelsOf(1, 60), 80);
    // Taken before the lights go on, since the unlit lens may already have bright red pixels; only
    // the increase counts.
    const auto unlit = pixelsOf(0, 230);
    car.Get<VehicleLightsManager>()->SwitchMainLights();
    Play(0.4f);
    EXPECT_GT(pixelsOf(0, 230), unlit + 20);
}

}  // namespace

// Tries the place found for a roof load on each traffic model. Both bars, half the spacing before
// and behind the centre, must meet the body within 4 cm, and the load must end short of nose and
// tail.
TEST(FleetModels, RoofLoadsSitLevelOnTheRoofAndStayOverTheCar) {
    constexpr float kSpacing = kRackBarSpacing, kLength = kRoofLoadLength;
    int carried = 0;
    for (const TrafficModel& model : TrafficModels()) {
        SCOPED_TRACE(model.name);
        const Mesh& body = *model.levels.front();
        const auto place = RoofLoadPlace(body, kSpacing, kLength);
        EXPECT_EQ(model.roofLoad, place) << "found before the body goes to the graphics card";
        // A model may have no place for a load; the count at the end keeps the test from passing
        // when too few have one.
        if (!place) continue;
        ++carried;
        for (const float bar : {-kSpacing / 2, kSpacing / 2})
            EXPECT_NEAR(HeightOnCentreLine(body, place->z + bar), place->y, 0.04f) << "a bar floats or sinks";
        EXPECT_GT(place->y, body.bounds.max.y - 0.2f) << "on the roof";
        EXPECT_GT(place->z - kLength / 2, body.bounds.min.z) << "past the tail";
        EXPECT_LT(place->z + kLength / 2, body.bounds.max.z) << "past the nose";
    }
    EXPECT_GE(carried, 4);
}
