/*
 * Puts AI drivers into cars by adding a control component and giving it a configuration taken from
 * the ground plan. The three public functions differ in what they prepare around the shared
 * helper: overtaking settings, rear grip or a target.
 */
#include "content/proving_ground/Racers.h"

#include "content/proving_ground/GroundPlan.h"
#include "vehicle/ai/DriftAIControl.h"
#include "vehicle/ai/PursuitAIControl.h"
#include "vehicle/ai/RaceAIControl.h"
#include "vehicle/body/CarController.h"
#include "vehicle/body/Wheel.h"

namespace content::proving_ground {

using namespace Vantor;

namespace {

template <class Driver, class Asset>
Driver& Seat(CarController& car, const BaseAIConfig& config, Asset tuning = {}) {
    // Each driver gets its own copy, so tuning one leaves the others alone.
    const auto asset = std::make_shared<Asset>(tuning);
    asset->AIConfig = config;
    car.StartEngineInAwake = true;
    Driver& driver = car.object().Add<Driver>();
    driver.AIConfigAsset = asset;
    return driver;
}

}  // namespace

RaceAIControl& SeatRacer(CarController& car) {
    RaceAIConfigAsset tuning;
    tuning.RaceAIConfig = Plan().overtaking;
    return Seat<RaceAIControl>(car, Plan().racer, tuning);
}

DriftAIControl& SeatDrifter(CarController& car) {
    for (const engine::Ref<Wheel>& wheel : car.Wheels) {
        if (wheel->IsSteeringWheel()) continue;
        engine::WheelFrictionCurve& grip = wheel->WheelCollider().sidewaysFriction;
        // Scales the current values, so seating a drifter twice in one car would cut the grip
        // twice. Steered wheels keep theirs.
        grip.extremumValue *= Plan().driftTyreGrip;
        grip.asymptoteValue *= Plan().driftTyreGrip;
    }
    return Seat<DriftAIControl, DriftAIConfigAsset>(car, Plan().drifter);
}

PursuitAIControl& SeatPursuer(CarController& car, CarController& quarry) {
    auto& driver = Seat<PursuitAIControl, PursuitAIConfigAsset>(car, Plan().pursuer);
    // The quarry's rigidbody must be on the same object as its controller.
    driver.TargetRB = quarry.object().Get<engine::Rigidbody>();
    return driver;
}

}  // namespace content::proving_ground
