#pragma once

#include "engine/core/SceneObject.h"

namespace Vantor {
class CarController;
class DriftAIControl;
class PursuitAIControl;
class RaceAIControl;
}  // namespace Vantor

/// Each seats an AI driver, tuned for the circuit, in a car whose creation hooks have not run yet.
namespace content::proving_ground {

Vantor::RaceAIControl& SeatRacer(Vantor::CarController& car);
Vantor::DriftAIControl& SeatDrifter(Vantor::CarController& car);
Vantor::PursuitAIControl& SeatPursuer(Vantor::CarController& car, Vantor::CarController& quarry);

}  // namespace content::proving_ground
