#pragma once

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Signal.h"
#include "vehicle/lights/CarLightType.h"

namespace Vantor {

class CarController;
class LightObject;

/// Switches the lamps below a vehicle by kind. Brake and reverse lights follow the car by themselves.
class CarLighting final : public engine::Component {
public:
    float TurnsSwitchHalfRepeatTime = 0.5f;  ///< seconds lit, and seconds dark
    /// A coupled trailer's: every command goes on to it.
    engine::Ref<CarLighting> AdditionalLighting;
    engine::Signal<CarLightType, bool> OnSetActiveLight;

    engine::Ref<CarController> Car() const { return car_; }
    void SetCar(engine::Ref<CarController> car);
    bool MainLightsIsOn() const { return mainLightsIsOn_; }
    TurnsStates CurrentTurnsState() const { return turnsState_; }

    void SetActiveMainLights(bool value) { SetActive(CarLightType::Main, value); }
    void SetActiveBrake(bool value) { SetActive(CarLightType::Brake, value); }
    void SetActiveReverse(bool value) { SetActive(CarLightType::Reverse, value); }
    void SwitchMainLights();
    /// Asking for the signal that is blinking cancels it.
    void TurnsEnable(TurnsStates state);
    /// Darkens the signal without changing the state.
    void TurnsDisable();
    void SetLights(CarLightType type, bool value);
    void SwithOffAllLights();
    void OnChangeGear(int gear) { SetActiveReverse(gear < 0); }

private:
    void Start() override;
    void Update() override;

    void SetActive(CarLightType type, bool value);
    void SwitchLamps(CarLightType type, bool value);
    void SwitchTurnLamps(bool value);
    /// Starts `state`, or with `cancel` ends it, here and down the chain.
    void SetTurns(TurnsStates state, bool cancel);
    engine::Routine Blink();

    std::vector<engine::Ref<LightObject>> lamps_;
    engine::Ref<CarController> car_;
    bool inBrake_ = false;
    bool mainLightsIsOn_ = false;
    TurnsStates turnsState_ = TurnsStates::Off;
    engine::RoutineHandle blinking_;
};

}  // namespace Vantor
