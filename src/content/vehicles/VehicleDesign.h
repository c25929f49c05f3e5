#pragma once

#include <string>
#include <vector>

#include "art/vehicles/WheelModels.h"
#include "art/vehicles/body/BodyDesign.h"
#include "content/chassis/Chassis.h"
#include "player_vehicles/garage/VehicleTaskReward.h"
#include "vehicle/jobs/VehicleJob.h"

namespace content {

/// A company's colours on a vehicle.
struct LiveryDesign {
    std::string name, motto;
    engine::Color band, ink;
    engine::Vec4 lettering;    ///< rear z, bottom, front z and top of the name on the sides
    engine::Vec2 bandHeights;  ///< bottom and top
    std::vector<art::Fitting> ladder;
};

/// One file of assets/vehicles/.
struct VehicleDesign {
    std::string id;  ///< the file's name
    std::string name, uid;
    int price = 0;
    bool canShowOnStore = true, canUnlockWithAd = false, canAlugar = false;
    float trafficShare = 0;                                ///< how common it is in the street, relative to the others
    std::optional<KorvelStudios::VehicleTaskReward> task;  ///< the task that lets the player claim it

    KorvelStudios::VehicleJob::VehicleJobType jobType{};
    KorvelStudios::VehicleJob::JobFilter jobs;
    KorvelStudios::VehicleJob::VehicleBonus bonus;
    int capacity = 0;
    float tank = 0;     ///< litres
    float economy = 0;  ///< 0..1
    std::string engineVoice;

    engine::Color paint;
    art::RimDesign rim;
    float rimSize = 1.5f;   ///< tenths of its inches
    std::string spoiler;    ///< the key of the one that it leaves the factory with, if any
    bool wideBody = false;  ///< the workshop offers a wide body kit
    /// The character chosen in the selector sits at its wheel, rather than the walker's double.
    bool seatsChosenCharacter = false;
    art::BodyDesign shape;
    std::optional<LiveryDesign> livery;

    ChassisLayout chassis;
    Handling handling;
};

/// In the catalogue's order, the starter first. Read on first use.
const std::vector<VehicleDesign>& FleetDesigns();
/// In the order of their numbers.
const std::vector<art::RimDesign>& RimDesigns();

}  // namespace content
