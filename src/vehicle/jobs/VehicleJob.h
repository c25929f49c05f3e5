#pragma once

#include "engine/core/Component.h"

namespace KorvelStudios {

/// What kind of work a vehicle is offered, and what it adds to the pay.
class VehicleJob : public engine::Component {
public:
    enum class VehicleJobType { Comum, Mini, Pickup, PickupFamilly, Furgao, Caminhao };
    enum class VehicleBonusType { None, EveryoneMoney, EveryoneJob, Taxi, ObjectDelivery, FoodDelivery, Xp };

    struct JobFilter {
        bool taxi = false, objectDelivery = false, foodDelivery = false, fretesPesados = false;
    };

    struct VehicleBonus {
        VehicleBonusType type = VehicleBonusType::None;
        float multiplier = 0.f;  ///< the share that is added: 0.25 pays a quarter more

        bool HasBonus() const { return type != VehicleBonusType::None && multiplier > 0.f; }
    };

    VehicleJobType vehicleJobType = VehicleJobType::Comum;
    JobFilter filter;    ///< descriptive only
    int capacidade = 5;  ///< descriptive only
    VehicleBonus vehicleBonus;
};

}  // namespace KorvelStudios
