#pragma once

#include "engine/core/SceneObject.h"

namespace KorvelStudios::Vehicles::Customs {
class VehicleCustomsManager;
}

/// On a wide body kit: while it shows, the wheels stand further out to fill its arches.
class BodykitObject : public engine::Component {
public:
    static constexpr float kSettleDelay = 0.1f;  ///< seconds of game time after the car's first frame

    engine::Ref<KorvelStudios::Vehicles::Customs::VehicleCustomsManager> vehicleCustomsManager;  ///< found above
    float offsetSideFront = 0.f, offsetSideRear = 0.f;  ///< metres outwards; the sign is ignored
    bool initialized = false;

    void RefreshWheels();

private:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    bool FindManager();
    void SetOffsets(float front, float rear);
};
