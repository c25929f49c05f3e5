#pragma once

#include "engine/core/SceneObject.h"

namespace KorvelStudios {

/// What a player with an empty tank is offered: a tow, or a full tank for an advert.
class FuelEmptyUI : public engine::Component {
public:
    static inline engine::Ref<FuelEmptyUI> instance;

    engine::Ref<engine::SceneObject> emptyFuelAlert, rewardedFuelMessage, showAdButton;
    bool hasRewardedAD = false;

    void CloseAlerts();
    void ShowEmptyFuelAlert();
    /// Asks first.
    void MoveVehicleToFuelStation();
    void ShowAD();

private:
    void OnCreate() override;
    void Tow();
};

}  // namespace KorvelStudios
