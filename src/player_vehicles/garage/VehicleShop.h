#pragma once

#include <vector>

#include "engine/core/SceneObject.h"
#include "player_vehicles/garage/VehicleDatabase.h"

namespace KorvelStudios {

/// The catalogue's vehicles for sale, one display vehicle at a time in the "VehicleStore" scene. Every way of getting
/// one adds the display vehicle's fresh entry to the garage and brings a new display vehicle.
class VehicleShop : public engine::Component {
public:
    using VehicleItem = VehicleDatabase::VehicleItem;

    static constexpr int kAdvertsToUnlock = 3;
    static constexpr float kUnlockDelay = 0.3f;     ///< real seconds from the advert to the count
    static constexpr float kCongratsDelay = 0.15f;  ///< and from the unlock to the dialog

    static inline engine::Ref<VehicleShop> instance;

    engine::Ref<engine::Transform> spawnPoint;
    engine::Ref<engine::SceneObject> currentVehicle;
    const VehicleItem* currentVehicleDatabase = nullptr;
    int current = 0;
    std::vector<const VehicleItem*> vehicles;

    void StartShop();
    void GetVehicle();
    void CloseShop();
    void NextCar();
    void PrevCar();
    /// False, with nothing bought, when the money is short.
    bool BuyCar();
    void AlugarVeiculo();
    void AddCurrentVehicleToGarage();
    /// A completed advert toward unlocking the model `uid`, counted shortly afterwards unless the shop has gone. The
    /// third adds that model to the garage; later ones count for nothing.
    void CountAdvertFor(const std::string& uid);

    /// Whether a garage entry of this model is rented.
    static bool IsRented(const VehicleItem& item);

private:
    void OnEnable() override;
    void RefreshScreen() const;
};

class VehicleShopScene : public engine::Component {
public:
    engine::Ref<VehicleShop> vehicleShop;

private:
    void Start() override;
};

}  // namespace KorvelStudios
