#pragma once

#include <string>

#include "vehicle/body/CarController.h"

namespace Vantor {

/// The gear as a dashboard shows it: neutral while the gearbox is changing.
inline int ShownGear(const CarController& car) {
    return car.InChangeGear() ? CarController::kNeutral : car.CurrentGear();
}

inline std::string GearLetter(int gear) {
    return gear < 0 ? "R" : gear == 0 ? "N" : std::to_string(gear);
}

}  // namespace Vantor
