#pragma once

#include <optional>

#include "engine/core/SceneObject.h"
#include "engine/data/Json.h"
#include "player_vehicles/garage/VehicleDatabase.h"

namespace KorvelStudios {

/// The player's own vehicles, one at a time on the turntable of the "VehicleGarage" scene.
class VehicleGarage : public engine::Component {
public:
    static inline engine::Ref<VehicleGarage> instance;

    engine::Ref<engine::Transform> spawnPoint;
    engine::Ref<engine::SceneObject> currentVehicle;  ///< empty while nothing can be shown
    const VehicleDatabase::VehicleItem* currentVehicle_Database = nullptr;
    int current = 0;  ///< the garage index of the vehicle on show

    /// Opens the screen, on the selected vehicle; an empty garage opens it with nothing to show.
    void StartGarage();
    void ReloadGarage();
    void Get_PlayerSelectedVehicleIndex();
    /// Shows the vehicle at `current`. One still in transport is passed over in the direction of paging (+1 or -1),
    /// at most once round; when none can be shown, none is.
    void GetVehicle(int direction = 1);
    void NextCar();
    void PrevCar();
    void SelectCar();
    /// Sells the entry under `key` for half its catalogue price, if it is still in the garage.
    void SellVehicle(const std::string& key);
    void CloseGarage();

    bool isSelected() const;
    bool isAlugado() const;
    /// Whether a vehicle is on show.
    bool HasVehicleOnShow() const { return bool(currentVehicle); }
    std::optional<engine::Json> GetVehicleSavedData() const;
    /// Whether the entry is a task vehicle still on its way.
    static bool InTransport(const engine::Json& entry);

private:
    void OnEnable() override;
    void RefreshScreen() const;
};

/// Starts the garage shortly after its scene does, and gives the menu's back action.
class VehicleGarageScene : public engine::Component {
public:
    engine::Ref<VehicleGarage> vehicleGarage;

private:
    void Start() override;
};

}  // namespace KorvelStudios
