#include <filesystem>

#include "art/vehicles/body/SkinLayout.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Paths.h"
#include "engine/render/Image.h"
#include "engine/render/WorldText.h"
#include "pilot/Pilot.h"
#include "player_vehicles/customs/VehicleCustomsManager.h"
#include "player_vehicles/customs/VehicleWheelsManager.h"
#include "player_vehicles/player_car/PlayerCarManager.h"
#include "player_vehicles/wash/CarWash.h"
#include "player_vehicles/wash/VehicleDirtSystem.h"

using namespace engine;
using namespace KorvelStudios;
using namespace KorvelStudios::Vehicles::Customs;

namespace pilot {
namespace {

/// What the player's car shows of its customs: the one in the world, else the one on the workshop's stand.
VehicleCustomsManager& Customs() {
    Ref<SceneObject> car = PlayerCarManager::player_targetVehicle.gameObject();
    Ref<VehicleCustomsManager> customs = car ? car->Get<VehicleCustomsManager>() : nullptr;
    if (!customs) {
        const auto all = Scenes::FindAll<VehicleCustomsManager>();
        if (!all.empty()) customs = all.front();
    }
    if (!customs) Fail("there is no player's car here");
    return *customs;
}

const Reading rim("car.rim", [] { return Json(Customs().wheels.vehicleWheels->currentWheel); });
const Reading rimSize("car.rim-size", [] { return Json(Customs().wheels.vehicleWheels->currentSize); });
const Reading plate("car.plate", [] {
    const auto& plates = Customs().plate.rearPlates;
    return Json(plates.empty() || !plates.front() ? std::string() : plates.front()->text);
});
const Reading frontPlate("car.front-plate", [] {
    const auto& plates = Customs().plate.frontPlates;
    return Json(!plates.empty() && plates.front() && plates.front()->object().ActiveInHierarchy());
});
const Reading box("car.speaker-box", [] {
    const auto& boxes = Customs().AudioSystem.somObjects;
    for (int i = 0; i < std::ssize(boxes); ++i)
        if (boxes[i].gameObject->ActiveSelf()) return Json(i);
    return Json(-1);
});
const Reading rideHeight("car.ride-height", [] { return Json(Customs().suspensions.frontWheels.target_height_value); });

const Reading washer("washer.state", [] {
    const auto bays = Scenes::FindAll<CarWashLocation>(Inactive::Include);
    if (bays.empty() || !bays.front()->carWashAnimation) Fail("this scene has no car wash");
    return Json(int(bays.front()->carWashAnimation->washerState));
});

/// The car's body skin: the width of the picture it wears, 0 for its factory paint.
const Reading skin("car.skin", [] {
    const engine::TexturePtr& worn = Customs().BodyPaint.currentTexture;
    return Json(worn ? worn->Width() : 0);
});

/// A PNG in a folder of the data folder, each part of the car in a colour of its own, as a player might paint one.
const Step seedPicture("seed-picture FOLDER NAME", [](const Line& line) {
    using View = art::SkinLayout::View;
    constexpr int kWidth = 512, kHeight = 512;
    const std::pair<View, Color> parts[] = {
        {View::Right, Color::Hex(0xe2452f)},   {View::Left, Color::Hex(0x2f6fe2)},
        {View::Top, Color::Hex(0xf2c12e)},     {View::Front, Color::Hex(0x33b864)},
        {View::Rear, Color::Hex(0xb04fd6)},    {View::BoxFront, Color::Hex(0x20c4c4)},
        {View::CabRear, Color::Hex(0x20c4c4)},
    };
    Image picture(kWidth, kHeight, kWhite);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const Vec2 at((x + 0.5f) / kWidth, (y + 0.5f) / kHeight);
            for (const auto& [view, color] : parts)
                if (art::SkinLayout::Area(view).Contains(at))
                    // Stripes, so that a picture that lands the wrong way round shows it.
                    picture.Set(x, y, (x / 32 + y / 32) % 2 ? color : Lerp(color, kWhite, 0.35f));
        }
    const std::filesystem::path file = Paths::Data() / std::string(line.Text(0)) / std::string(line.Text(1));
    std::filesystem::create_directories(file.parent_path());
    if (!picture.SavePng(file.string())) Fail("cannot write {}", file.string());
});

/// Removes a file of the data folder, as a player might outside the game.
const Step deleteDataFile("delete-data-file PATH", [](const Line& line) {
    const std::filesystem::path file = Paths::Data() / std::string(line.Text(0));
    if (!std::filesystem::remove(file)) Fail("there is no {}", file.string());
});

/// Waits until the log has a line with this text in it.
const Step logged("logged TEXT [S]", [](const Line& line) {
    const std::string wanted(line.Text(0));
    const std::function<bool()> found = [&] {
        const std::vector<std::string> recent = Log::Recent();
        return std::ranges::any_of(recent, [&](const std::string& entry) { return entry.find(wanted) != entry.npos; });
    };
    if (!WaitUntil(found, line.Number(1, kDefaultPatience))) Fail("the log never said \"{}\"", wanted);
});

const Step seedDust("seed-dust SHARE", [](const Line& line) {
    const Ref<SceneObject> car = PlayerCarManager::player_targetVehicle.gameObject();
    const Ref<VehicleDirtSystem> dirt = car ? car->Get<VehicleDirtSystem>() : nullptr;
    if (!dirt) Fail("the player has no car that gathers dust");
    dirt->SetDirtLevel(line.Number(0));
    dirt->SaveData();
});

}  // namespace
}  // namespace pilot
