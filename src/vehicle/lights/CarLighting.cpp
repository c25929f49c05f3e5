/*
 * Keeps the lamps below a vehicle in step with its brake, gear and signal commands. Update follows
 * the brake, the car's gear signal drives the reverse lamps, and turn signals blink in a coroutine
 * held in blinking_. Main, brake and reverse commands switch the lamps, raise OnSetActiveLight and
 * go on to AdditionalLighting; single blinks switch the lamps without telling listeners.
 */
#include "vehicle/lights/CarLighting.h"

#include "vehicle/body/CarController.h"
#include "vehicle/lights/LightObject.h"

namespace Vantor {

using namespace engine;

namespace {

CarLightType LightOf(TurnsStates state) {
    return state == TurnsStates::Left    ? CarLightType::TurnLeft
           : state == TurnsStates::Right ? CarLightType::TurnRight
                                         : CarLightType::Alarm;
}

}  // namespace

void CarLighting::Start() {
    lamps_ = object().GetAllInChildren<LightObject>();
    // Alarm lamps are dropped, since the alarm is shown by blinking both turn lamps.
    std::erase_if(lamps_, [](const auto& lamp) { return lamp->CarLightType == CarLightType::Alarm; });
    SetCar(object().Get<CarController>());
    for (const auto& lamp : lamps_) lamp->TryInitSoftSwitch();
}

void CarLighting::Update() {
    const bool braking = car_ && car_->CurrentBrake() > 0.f;
    // Acts only when braking starts or ends, so listeners are not called every frame.
    if (std::exchange(inBrake_, braking) != braking) SetActiveBrake(braking);
}

void CarLighting::SetCar(Ref<CarController> car) {
    if (car_) {
        car_->OnChangeGearAction.Disconnect(this);
        // The old car's gear changes no longer arrive, so a lit reverse lamp would stay on.
        SetActiveReverse(false);
    }
    car_ = car;
    if (car_) car_->OnChangeGearAction.Connect(this, &CarLighting::OnChangeGear);
}

void CarLighting::SwitchLamps(CarLightType type, bool value) {
    for (const auto& lamp : lamps_)
        if (lamp && lamp->CarLightType == type) lamp->Switch(value);
}

void CarLighting::SetActive(CarLightType type, bool value) {
    SwitchLamps(type, value);
    OnSetActiveLight(type, value);
    if (AdditionalLighting) AdditionalLighting->SetActive(type, value);
}

void CarLighting::SwitchMainLights() {
    if (std::ranges::none_of(lamps_, [](const auto& lamp) { return lamp && lamp->CarLightType == CarLightType::Main; }))
        return;
    mainLightsIsOn_ = !mainLightsIsOn_;
    SetActiveMainLights(mainLightsIsOn_);
}

void CarLighting::TurnsEnable(TurnsStates state) {
    // Left while Left is blinking gives cancel true and ends it; Right at that moment starts the
    // other side instead.
    SetTurns(state, state == turnsState_);
}

void CarLighting::SetTurns(TurnsStates state, bool cancel) {
    // Must come first: SwitchTurnLamps picks the lamps by the old turnsState_, which the next line
    // replaces.
    TurnsDisable();
    turnsState_ = cancel ? TurnsStates::Off : state;
    if (state != TurnsStates::Off) OnSetActiveLight(LightOf(state), !cancel);
    if (turnsState_ != TurnsStates::Off) blinking_ = Run(Blink());
    // Passes the decision on rather than calling TurnsEnable, which would compare with the
    // trailer's own state and could start there what ends here.
    if (AdditionalLighting) AdditionalLighting->SetTurns(state, cancel);
}

void CarLighting::TurnsDisable() {
    blinking_.Stop();
    SwitchTurnLamps(false);
}

void CarLighting::SwitchTurnLamps(bool value) {
    if (turnsState_ == TurnsStates::Left || turnsState_ == TurnsStates::Alarm)
        SwitchLamps(CarLightType::TurnLeft, value);
    if (turnsState_ == TurnsStates::Right || turnsState_ == TurnsStates::Alarm)
        SwitchLamps(CarLightType::TurnRight, value);
}

Routine CarLighting::Blink() {
    // Starts lit and never ends by itself; TurnsDisable stops it. With 0.5 s for each half, a full
    // cycle takes 1 s.
    for (bool lit = true;; lit = !lit) {
        SwitchTurnLamps(lit);
        co_await Seconds(TurnsSwitchHalfRepeatTime);
    }
}

void CarLighting::SetLights(CarLightType type, bool value) {
    switch (type) {
        case CarLightType::TurnLeft: return TurnsEnable(value ? TurnsStates::Left : TurnsStates::Off);
        case CarLightType::TurnRight: return TurnsEnable(value ? TurnsStates::Right : TurnsStates::Off);
        case CarLightType::Alarm: return TurnsEnable(value ? TurnsStates::Alarm : TurnsStates::Off);
        default: return SetActive(type, value);
    }
}

void CarLighting::SwithOffAllLights() {
    SetActiveMainLights(false);
    SetActiveBrake(false);
    SetActiveReverse(false);
    TurnsEnable(TurnsStates::Off);
}

}  // namespace Vantor
