#pragma once

#include "engine/core/SceneObject.h"
#include "vehicle/jobs/VehicleJob.h"

namespace KorvelStudios {

/// The bonus badges of a payout screen. What they show is what is paid.
class JobBonusUI : public engine::Component {
public:
    engine::Ref<engine::SceneObject> connectionBonus;
    engine::Ref<engine::SceneObject> vehicleBonus;  ///< with a text below it

    /// Shows the online badge if the device is online now, and hides the vehicle's.
    void ShowBonusUI();
    void ShowVehicleBonus(VehicleJob::VehicleBonus target_vehicleBonus);

    /// Money or experience with the bonuses that are showing.
    int Apply(int amount) const;

private:
    float vehicleMultiplier_ = 0.f;
};

}  // namespace KorvelStudios
