#pragma once

#include "player_vehicles/customs/VehicleCustomsManager.h"

/// A van's customs: those of any car. It also declares aerials, flags and flame decals, which nothing reads yet.
class FurgaoVehicleCustomsManager : public KorvelStudios::Vehicles::Customs::VehicleCustomsManager {
public:
    KorvelStudios::Vehicles::Customs::EnablePart Antenas, Bandeiras, Foguinhos;
};
