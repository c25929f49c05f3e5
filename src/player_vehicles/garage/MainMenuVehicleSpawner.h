#pragma once

#include "engine/core/SceneObject.h"

namespace KorvelStudios {

/// Shows the selected car at its own pose behind the main menu.
class MainMenuVehicleSpawner : public engine::Component {
public:
    static inline engine::Ref<MainMenuVehicleSpawner> Instance;

    engine::Ref<engine::SceneObject> currentVehicle;

    /// Removes the car on show and brings the selected one half a second later.
    void SpawnVehicle();

private:
    void OnCreate() override;
    engine::Routine SpawnSoon();
};

}  // namespace KorvelStudios
