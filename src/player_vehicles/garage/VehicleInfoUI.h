#pragma once

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Forward.h"
#include "vehicle/jobs/VehicleJob.h"

namespace Vantor {
class CarController;
class VehicleController;
}  // namespace Vantor

namespace KorvelStudios {

class FuelSystem;

/// The four rating bars and the job-bonus icons beside a vehicle on show. The ratings come from the vehicle's own
/// engine, mass and tyres, so nothing is stored: a car that is tuned differently rates differently.
class VehicleInfoUI : public engine::Component {
public:
    struct VehicleInfoItem {
        engine::Ref<engine::SceneObject> parent;  ///< with the children "icon", "number" and a slider
        engine::Ref<engine::ui::Image> icon;
        engine::Ref<engine::ui::Text> note;
        engine::Ref<engine::ui::Slider> slider;

        void Initialize();
        /// The bar is held to 0..1; the number is not.
        void Show(float rating) const;
    };

    /// Nominally 0..1 each.
    struct Ratings {
        float economy = 0, speed = 0, handling = 0, cargo = 0;
    };

    engine::Ref<engine::SceneObject> panel;  ///< this object when not set
    VehicleInfoItem gasEconomic, speed, controls, cargo;
    engine::Ref<engine::Transform> bonusParent;
    engine::Ref<Vantor::VehicleController> targetVehicle;
    /// Found under bonusParent by the names "delivery_food", "delivery_obj", "taxi", "money" and "xp" when not set.
    engine::Ref<engine::SceneObject> food_bonus, delivery_obj_bonus, taxi_bonus, money_bonus, xp_bonus;
    bool isOpen = false;

    /// The vehicle needs a CarController, a FuelSystem and a VehicleJob.
    void ShowVehicleInfo(Vantor::VehicleController& vehicle);
    void UpdateVehicleInfoUI();
    void Open();
    void Close();
    /// Explains the bonus in a dialog.
    void BonusPopupInfo();

    static Ratings RatingsOf(const Vantor::CarController& car, const FuelSystem& fuel, const VehicleJob& job);
    /// "+25%" or "+ X2,5"
    static std::string BonusLabel(float multiplier);
    /// "Bônus de 30% de dinheiro em Taxi"; empty without a bonus type.
    static std::string BonusMessage(const VehicleJob::VehicleBonus& bonus);

private:
    void OnCreate() override;
    void InitializeItems();
    void CheckBonusObjs();
    void ShowBonus(const VehicleJob::VehicleBonus& bonus);

    VehicleJob::VehicleBonus shownBonus_;
};

}  // namespace KorvelStudios
