#pragma once

#include "engine/core/SceneObject.h"

namespace Vantor {
class CarController;
}

namespace KorvelStudios {

class DriverCharacter;

/// Seats the character chosen in the selector at the wheel of a car, and shows him only while the player drives it
/// from outside, or with the hands kept in the driver's-eye view.
class PlayerCharacterInCar : public engine::Component {
public:
    engine::Ref<DriverCharacter> Character;  ///< a placeholder until the chosen one sits down
    engine::Ref<engine::SceneObject> playerCharacter;
    engine::Ref<Vantor::CarController> carController;
    bool characterEnabled = false;
    engine::Vec3 footOffsetVehicle = engine::kZero;

    /// Whether the seated figure should show now.
    bool ShouldShow() const;

private:
    void Start() override;
    void Update() override;
};

}  // namespace KorvelStudios
