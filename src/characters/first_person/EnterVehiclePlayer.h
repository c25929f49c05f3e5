#pragma once

#include "characters/first_person/PlayerController.h"

namespace KorvelStudios {

/// Looks for a vehicle within the first-person walker's reach, and takes it when the player asks.
class EnterVehiclePlayer : public engine::Component {
public:
    engine::LayerMask layerMask = 0;  ///< of vehicles

    bool IsNearVehicle() const { return nearVehicle_; }

private:
    void Start() override;
    void Update() override;

    engine::Ref<engine::Collider> WithinReach() const;
    void TryToEnter() const;

    engine::Ref<Character::PlayerController> walker_;
    bool nearVehicle_ = false;
    float detectTimer_ = 0.f;
};

}  // namespace KorvelStudios
