#pragma once

#include "player_vehicles/customs/VehicleCustomsManager.h"

namespace KorvelStudios::Vehicles::Customs {

/// The workshop, open on one car.
class VehicleCustomsStore : public engine::Component {
public:
    static inline engine::Ref<VehicleCustomsStore> current;

    engine::Ref<engine::SceneObject> StoreObjects;  ///< the props, shown on entering
    engine::Ref<VehicleCustomsManager> target;
    VehicleCustomsManager::Items customItens;

    void Enter(engine::Ref<VehicleCustomsManager> vehicleCustoms);
    /// Goes back to the open world, or to the garage.
    void Exit();
    /// After a purchase or an install.
    static void SaveGame();
};

/// Brings the selected car into the workshop's scene and opens the store on it.
class VehicleCustomsStoreScene : public engine::Component {
public:
    engine::Ref<VehicleCustomsStore> customStore;
    engine::Ref<engine::Transform> vehicle_spawn_position;
    engine::Ref<VehicleCustomsManager> vehicle;

private:
    void Start() override;
    void Open();
};

}  // namespace KorvelStudios::Vehicles::Customs
