#pragma once

#include "engine/core/Component.h"
#include "player_vehicles/equipment/Cadence.h"

namespace Vantor {
class CarController;
}

namespace KorvelStudios {

class VehicleData;

/// A car's tank. It empties with the engine's speed while the player drives, and its level lives in the garage entry.
class FuelSystem : public engine::Component {
public:
    float maxFuel = 100.f;      ///< litres
    float economyLevel = 0.8f;  ///< 0 burns 0.03 litres a second for each 1000 rpm, 1 a fifth of that

    float currentFuel = 0.f;     ///< litres
    bool onFuelStation = false;  ///< being filled: neither checked nor written
    bool hasAlerted = false;     ///< about this empty spell

    float fuelPercentage() const { return currentFuel / maxFuel; }
    void SetFuelPercentage(float value);

    void LoadData();
    /// Into the garage entry; the next save of the profile stores it.
    void SaveData();

private:
    void Start() override;
    void Update() override;
    void CheckEmpty();

    engine::Ref<Vantor::CarController> car;
    engine::Ref<VehicleData> vehicleData;
    Cadence check_{0.2f}, write_{1.f};
    bool loaded_ = false;
};

}  // namespace KorvelStudios
