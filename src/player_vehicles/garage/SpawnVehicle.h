#pragma once

#include "engine/core/SceneObject.h"

namespace KorvelStudios {

/// Places the player's selected car here shortly after the scene starts.
class SpawnVehicle : public engine::Component {
public:
    enum class SpawnVehicleType { CurrentPlayerSelected, NewIndexDatabase };

    SpawnVehicleType spawnVehicleType = SpawnVehicleType::CurrentPlayerSelected;

private:
    void Start() override;
    engine::Routine SpawnSoon();
};

}  // namespace KorvelStudios
