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
using namespace KorvelStudios;
using namespace test;

namespace {

using Fleet = OnAnEmptyLot;

/// Where the lenses of each lamp lie.
std::map<Lamp, Bounds> LampsOf(const std::vector<MeshPtr>& meshes) {
    std::map<Lamp, Bounds> lamps;
    for (const MeshPtr& mesh : meshes) {
        for (std::size_t i = 0; i < mesh->positions.size(); ++i) {
            const bool painted = mesh->extras[i].w == 0.f;
            if (const auto lamp = Lamp(RoundToInt(mesh->extras[i].y * 15.f)); !painted && lamp != Lamp::None)
                lamps[lamp].Add(mesh->positions[i]);
        }
    }
    return lamps;
}

TEST_F(Fleet, TheCatalogueHasEveryKindOfVehicleUnderItsOwnUid) {
    std::set<std::string> uids;
    std::set<VehicleJob::VehicleJobType> kinds;
    for (const VehicleDesign& design : FleetDesigns()) uids.insert(design.uid), kinds.insert(design.jobType);
    EXPECT_EQ(uids.size(), 8u);
    EXPECT_EQ(kinds.size(), 6u);
    EXPECT_TRUE(VehicleDatabase::instance()->GetData("fe1f99ec-3cae-4cb8-9ee0-b4d4dbbaa244")->canShowOnStore);
    EXPECT_FALSE(VehicleDatabase::instance()->GetData("f5fb6522-88bf-4aec-8914-0d183c98b737")->canShowOnStore);
}

TEST_F(Fleet, EveryCarStandsOnItsWheelsWithinItsBudgetAndHasRoomForPeople) {
    for (const VehicleDesign& design : FleetDesigns()) {
        SCOPED_TRACE(design.id);
        SceneObject& car = ShowCar(GarageEntry({}, design.id));
        EXPECT_TRUE(Near(car.transform().Position(), kZero, 0.03f));
        for (const auto& wheel : car.Get<Vantor::CarController>()->Wheels)
            EXPECT_NEAR(wheel->WheelView->Position().y, design.chassis.wheelRadius, 0.01f);

        int triangles = 0;
        for (const auto& renderer : car.GetAllInChildren<MeshRenderer>())
            triangles += renderer->Enabled() ? renderer->mesh->TriangleCount() : 0;
        EXPECT_LT(triangles, 9500);

        const Coachwork body(design.shape, Detail::Far);
        for (const auto& seat : car.Get<NPC_Vehicle_Seat>()->seats) {
            const Vec3 hips = seat->LocalPosition();
            EXPECT_GT(body.cabin.TopAt(hips.x, hips.z) - hips.y, 0.85f);
        }
        const Vec3 eye = PartOf(car, "Eye").transform().LocalPosition();
        EXPECT_LT(eye.x, 0.f);
        EXPECT_GT(eye.y, body.lower.TopAt(eye.x, design.shape.cabin.front) + 0.12f);
        Destroy(car);
        PlayFrames(1);
    }
}

TEST(FleetModels, EveryCarHasEveryLampWithItsIndicatorsOnTheirOwnSides) {
    for (const VehicleDesign& design : FleetDesigns()) {
        SCOPED_TRACE(design.id);
        const auto model = VehicleModel::Of(design);
        auto lamps = LampsOf({model->body.mesh, model->lid.mesh, model->frontBumper.mesh});
        EXPECT_EQ(lamps.size(), 9u);
        EXPECT_LT(lamps[Lamp::BlinkLeft].max.x, 0.f);
        EXPECT_GT(lamps[Lamp::BlinkRight].min.x, 0.f);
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
    Json file = DataFile::Load("vehicles/pitanga.json").Raw().DeepCopy();
    file["features"].At(0).Set("shape", Json::Parse("[[0, 0], [2, 0], [1, 0.2], [1, 2]]"));
    EXPECT_THAT([&] { DataNode(file, "car.json").As<BodyDesign>(); },
                testing::ThrowsMessage<DataError>(testing::HasSubstr("features[0].shape")));
}

TEST_F(Fleet, ANudgeLeavesTheBumperOnACrashLoosensItAndARepairPutsItBack) {
    SceneObject& car = ShowCar();
    Vantor::CarController& controller = *car.Get<Vantor::CarController>();
    const Ref<Vantor::DetachableObject> bumper = PartOf(car, "FrontBumper").Get<Vantor::DetachableObject>();
    const Ref<MeshRenderer> skin = bumper->object().Get<MeshRenderer>();
    const std::vector<Vec3> undamaged = skin->mesh->positions;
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
    EXPECT_EQ(VehicleModel::Of(FleetDesigns().front())->frontBumper.mesh->positions, undamaged);
    EXPECT_GT(car.transform().Up().y, 0.9f);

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
    const auto pixelsOf = [&](int channel, int brighterThan) {
        const Image picture = Graphics::Capture(camera);
        return std::ranges::count_if(picture.pixels, [&](Pixel pixel) {
            return pixel[channel] > brighterThan &&
                   pixel[channel] > 2 * std::max(pixel[(channel + 1) % 3], pixel[(channel + 2) % 3]);
        });
    };
    EXPECT_GT(pixelsOf(2, 60), 2000);
    EXPECT_GT(pixelsOf(1, 60), 80);
    const auto unlit = pixelsOf(0, 230);
    car.Get<VehicleLightsManager>()->SwitchMainLights();
    Play(0.4f);
    EXPECT_GT(pixelsOf(0, 230), unlit + 20);
}

}  // namespace
