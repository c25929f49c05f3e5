/*
 * Reads the fleet and its rims from JSON data files into design records. FleetDesigns takes the
 * list of ids from the fleet file and has ReadDesign load one file for each; helpers read its
 * work, task, rim and livery, and the chassis measures are derived from the body's shape instead
 * of being stored. Names and ids are checked while loading, so a wrong one shows up there and not
 * in play. Both lists are loaded on first use and kept.
 */
#include "content/vehicles/VehicleDesign.h"

#include <fmt/format.h>

#include "art/sound/EngineVoice.h"
#include "engine/data/DataFile.h"
#include "jobs_world/energy/EnergiaJobGameplay.h"
#include "shell/profile/GameDataHandle.h"

namespace content {

using namespace engine;
using namespace art;
using KorvelStudios::VehicleJob;

namespace {

void ReadWork(const DataNode& node, VehicleDesign& design) {
    using Type = VehicleJob::VehicleJobType;
    using Bonus = VehicleJob::VehicleBonusType;
    design.jobType = node["type"].Enum<Type>({{"Comum", Type::Comum},
                                              {"Mini", Type::Mini},
                                              {"Pickup", Type::Pickup},
                                              {"PickupFamilly", Type::PickupFamilly},
                                              {"Furgao", Type::Furgao},
                                              {"Caminhao", Type::Caminhao}});
    node.Read("capacity", design.capacity);
    for (const DataNode& job : node["jobs"].Items()) {
        using Filter = VehicleJob::JobFilter;
        // Each job name picks a pointer to one of the filter's flags, and that flag is set: "taxi"
        // sets design.jobs.taxi. Naming a job twice changes nothing, and flags not named keep
        // their defaults.
        design.jobs.*job.Enum<bool Filter::*>({{"taxi", &Filter::taxi},
                                               {"parcels", &Filter::objectDelivery},
                                               {"food", &Filter::foodDelivery},
                                               {"freight", &Filter::fretesPesados}}) = true;
    }
    // The bonus is optional and must stay the last thing read, as this return skips whatever
    // follows. It is a pair of kind and multiplier, such as ["taxi", 1.5].
    if (!node.Has("bonus")) return;
    design.bonus.type = node["bonus"].At(0).Enum<Bonus>({{"money", Bonus::EveryoneMoney},
                                                         {"jobs", Bonus::EveryoneJob},
                                                         {"taxi", Bonus::Taxi},
                                                         {"parcels", Bonus::ObjectDelivery},
                                                         {"food", Bonus::FoodDelivery},
                                                         {"xp", Bonus::Xp}});
    design.bonus.multiplier = node["bonus"].At(1).Positive();
}

KorvelStudios::VehicleTaskReward ReadTask(const DataNode& node) {
    KorvelStudios::VehicleTaskReward task;
    node.Read("id", task.taskId);
    node["id"].Require(!task.taskId.empty(), "the id that the task is stored under");
    node.Read("name", task.taskName);
    // From none up to a week, which is 604,800 seconds.
    task.SecondsToReward = node["secondsToReward"].Int(0, 7 * 24 * 3600);
    node.Read("description", task.taskDescription);
    return task;
}

const RimDesign& ReadRim(const DataNode& node) {
    const auto rim = std::ranges::find(RimDesigns(), node.Text(), &RimDesign::id);
    // Must come before the dereference, since end() refers to no rim.
    node.Require(rim != RimDesigns().end(), "the id of a rim of vehicles/rims.json");
    return *rim;
}

LiveryDesign ReadLivery(const DataNode& node) {
    // Filled by position, so the order here must match the order of LiveryDesign's fields.
    return {node["name"].Text(),           node["motto"].Text(),         node["band"].As<Color>(),
            node["ink"].As<Color>(),       node["lettering"].As<Vec4>(), node["bandHeights"].As<Vec2>(),
            node["ladder"].List<Fitting>()};
}

// The roof ends with the cargo hull if there is one, otherwise with the cabin. A hull's last row
// holds how far its top is set in: a cabin front of 0.9 with an inset of 0.6 puts roofFront at
// 0.3, and a rear of -1.5 with 0.5 puts roofRear at -1. The height is then taken midway, at z =
// -0.35, with the crown added. Both hulls need at least one row.
ChassisLayout ChassisOf(const BodyDesign& shape) {
    const HullShape& last = shape.cargo ? *shape.cargo : shape.cabin;
    const float roofFront = shape.cabin.front - shape.cabin.rows.back().front,
                roofRear = last.rear + last.rows.back().rear;
    return {.length = shape.body.front - shape.body.rear,
            .width = 2.f * shape.body.halfWidth,
            .height = last.top.Evaluate((roofFront + roofRear) * 0.5f) + last.crown,
            .beltHeight = shape.body.top.Evaluate(shape.cabin.front),
            .roofFront = roofFront,
            .roofRear = roofRear,
            .frontAxle = shape.wheels.frontAxle,
            .rearAxle = shape.wheels.rearAxle,
            .track = shape.wheels.track,
            .wheelRadius = shape.wheels.radius};
}

VehicleDesign ReadDesign(const std::string& id) {
    const DataNode file = DataFile::Load("vehicles/" + id + ".json");
    VehicleDesign design;
    design.id = id;
    file.Read("name", design.name);
    file.Read("uid", design.uid);
    file.Read("price", design.price);
    file.ReadOptional("inShop", design.canShowOnStore);
    file.ReadOptional("forAdverts", design.canUnlockWithAd);
    file.ReadOptional("forRent", design.canAlugar);
    file.ReadOptional("trafficShare", design.trafficShare);
    if (file.Has("task")) design.task = ReadTask(file["task"]);
    ReadWork(file["work"], design);
    design.tank = file["fuel"]["tank"].Positive();
    design.economy = file["fuel"]["economy"].Float(0.f, 1.f);
    file.Read("engineVoice", design.engineVoice);
    file["engineVoice"].Require(EngineVoice::Exists(design.engineVoice),
                                "the name of an engine of driving/engines.json");
    file.Read("paint", design.paint);
    design.rim = ReadRim(file["rim"]);
    file.ReadOptional("rimSize", design.rimSize);
    file.ReadOptional("spoiler", design.spoiler);
    // Choice gives the position in the list, so "chosen" is 1; without the entry the default
    // stands.
    if (file.Has("driver")) design.seatsChosenCharacter = file["driver"].Choice({"walker", "chosen"}) == 1;
    file.ReadOptional("wideBody", design.wideBody);
    ReadData(file, design.shape);
    if (file.Has("livery")) design.livery = ReadLivery(file["livery"]);
    // Derived from the shape, so it must follow ReadData.
    design.chassis = ChassisOf(design.shape);
    design.handling = ReadHandling(file["handling"]);
    return design;
}

}  // namespace

// Keeps the order of the fleet file. The vector isn't changed after loading, so references to its
// designs stay good.
const std::vector<VehicleDesign>& FleetDesigns() {
    static const std::vector<VehicleDesign> designs = [] {
        std::vector<VehicleDesign> all;
        const DataNode list = DataFile::Load("vehicles/fleet.json")["vehicles"];
        for (const DataNode& id : list.Items()) all.push_back(ReadDesign(id.Text()));
        // A new game starts in this one.
        list.Require(std::ranges::any_of(all,
                                         [](const VehicleDesign& design) {
                                             return design.uid == KorvelStudios::GameDataHandle::kStarterVehicle;
                                         }),
                     fmt::format("a list that holds the starter vehicle, uid {}",
                                 KorvelStudios::GameDataHandle::kStarterVehicle));
        // The energy company's runs put the player in this one.
        constexpr std::string_view kTruck = KorvelStudios::Gameplay::GameJob::Energia::EnergiaJobGameplay::kTruckUid;
        // Checked while loading, so that a fleet without the truck fails at once and not when a
        // run begins.
        list.Require(std::ranges::any_of(all, [&](const VehicleDesign& design) { return design.uid == kTruck; }),
                     fmt::format("a list that holds the energy company's truck, uid {}", kTruck));
        return all;
    }();
    return designs;
}

// ReadRim calls this while FleetDesigns is still filling its own static, so loading the rims must
// not call FleetDesigns in turn: entering a static's initialiser again from within itself is
// undefined.
const std::vector<RimDesign>& RimDesigns() {
    static const auto rims = DataFile::Load("vehicles/rims.json").List<RimDesign>();
    return rims;
}

}  // namespace content
