/*
 * Turns switches, pedal, gear and turn signals into lamp brightness on the car's own body light
 * material. The setters write targets into input_light_Values, UpdateValues moves light_Values
 * towards them each frame, and UploadValues copies the result to the material at a slower cadence.
 * Turn signals are a routine that flips their targets on and off. Dashboard icons and the road
 * light skip the fade and switch at once.
 */
#include "player_vehicles/equipment/VehicleLightsManager.h"

#include "engine/core/Log.h"
#include "player_vehicles/equipment/VehicleDashboard.h"
#include "player_vehicles/equipment/VehicleHeadLight.h"
#include "vehicle/body/CarController.h"

namespace KorvelStudios {

using namespace engine;
using Vantor::CarLightType;
using Vantor::TurnsStates;

namespace {

// A lamp going from 0 to 1 takes 0.2 s.
constexpr float kFadePerSecond = 5.f;
constexpr int kHighBeam = 2;

}  // namespace

void VehicleLightsManager::Start() {
    SetCar(object().Get<Vantor::CarController>());
    dashboard_ = object().GetInChildren<VehicleDashboard>();
    vehicleHeadLight_ = object().GetInChildren<VehicleHeadLight>(Inactive::Include);
    // The instance keeps brightness changes on this car. It must exist before the first upload,
    // which dereferences it unchecked.
    bodyLightMaterialInstanced = Vehicles::InstanceOf(*bodyLightMaterial);
    Vehicles::AssignMaterial(bodyLightMeshrenderers, bodyLightMaterialInstanced);
    // Comes last because it also switches the dashboard icons and the road light looked up above.
    SwithOffAllLights();
}

void VehicleLightsManager::SetCar(Ref<Vantor::CarController> car) {
    // The old car's gear changes no longer arrive after this, so its reversing lamp is put out
    // here. A null car is accepted and leaves the manager without one.
    if (car_) {
        car_->OnChangeGearAction.Disconnect(this);
        SetActiveReverse(false);
    }
    car_ = car;
    if (car_) car_->OnChangeGearAction.Connect(this, &VehicleLightsManager::OnChangeGear);
}

void VehicleLightsManager::Update() {
    const bool braking = car_ && car_->IsPlayerVehicle && car_->CurrentBrake() > 0.f;
    // Acts only when the pedal state changes, so listeners hear of each press and release once
    // instead of every frame.
    if (braking != inBrake_) SetActiveBrake(inBrake_ = braking);
    UpdateValues();
    if (upload_.Due()) UploadValues();
    if (dashboard_ && car_) VehicleDashboard::ShowIcon(dashboard_->icons.handbrake, car_->InHandBrake());
}

void VehicleLightsManager::UpdateValues() {
    using Channels = light_floats;
    const float step = kFadePerSecond * Time::Delta();
    const Channels& target = input_light_Values;
    Channels& shown = light_Values;
    // Pointers to members let one loop fade the independent channels; the two headlamp channels
    // depend on each other and follow below.
    for (const auto channel : {&Channels::brake, &Channels::tail, &Channels::reverse, &Channels::milha, &Channels::drl,
                               &Channels::blink_left, &Channels::blink_right, &Channels::alarm})
        shown.*channel = MoveTowards(shown.*channel, target.*channel, step);
    // Low beam aims at 1 and high beam at 1 + 1 = 2. Switching off from high, low_head falls from
    // 2 to 1 in 0.2 s while head stays at 1, then both fade out in another 0.2 s.
    shown.low_head = MoveTowards(shown.low_head, target.low_head + target.head, step);
    // The high beam stays lit until the low one has given up its extra brightness.
    shown.head = MoveTowards(shown.head, shown.low_head > 1.f ? 1.f : target.head, step);
}

void VehicleLightsManager::UploadValues() {
    Material& lamps = *bodyLightMaterialInstanced;
    lamps.SetFloat("_Brake_Intensity", light_Values.brake);
    lamps.SetFloat("_Reverse_Intensity", light_Values.reverse);
    lamps.SetFloat("_Tail_Intensity", light_Values.tail);
    lamps.SetFloat("_Head_Lights", light_Values.head);
    lamps.SetFloat("_Low_Head_Light", light_Values.low_head);
    lamps.SetFloat("_Milha", light_Values.milha);
    // Follows the engine directly, so it switches without a fade.
    lamps.SetFloat("_DRL", car_ && car_->EngineIsOn() ? 1.f : 0.f);
    lamps.SetFloat("_Hazard", light_Values.alarm);
    lamps.SetFloat("_Blink_Left_Intensity", light_Values.blink_left);
    lamps.SetFloat("_Blink_Right_Intensity", light_Values.blink_right);
}

void VehicleLightsManager::SwitchMainLights() {
    // Steps 0, 1, 2 and back to 0: off, low beam, high beam.
    head_index = (head_index + 1) % (kHighBeam + 1);
    SetActiveMainLights(true);
}

void VehicleLightsManager::SetActiveMainLights(bool value) {
    // The beam comes from head_index alone; false resets it, true applies it as it stands. It must
    // be settled before the lines below, which all read it.
    if (!value) head_index = 0;
    input_light_Values.head = head_index == kHighBeam;
    input_light_Values.tail = input_light_Values.low_head = MainLightsIsOn();
    // The index is cast to LightState, so the order Off, Low, High there must match the steps of
    // head_index.
    if (vehicleHeadLight_) vehicleHeadLight_->SetLightState(head_index);
    if (dashboard_) {
        VehicleDashboard::ShowIcon(dashboard_->icons.lowHeadlight, MainLightsIsOn());
        VehicleDashboard::ShowIcon(dashboard_->icons.headlight, head_index == kHighBeam);
    }
    OnSetActiveLight(CarLightType::Main, value);
    RefreshInteriorMaterials();
}

void VehicleLightsManager::RefreshInteriorMaterials() {
    for (const MaterialPtr& material : InteriorMaterials)
        if (material) material->keywords.Set("_EMISSION", MainLightsIsOn());
}

void VehicleLightsManager::SetActiveBrake(bool value) {
    input_light_Values.brake = value;
    OnSetActiveLight(CarLightType::Brake, value);
}

void VehicleLightsManager::SetActiveReverse(bool value) {
    input_light_Values.reverse = value;
    OnSetActiveLight(CarLightType::Reverse, value);
}

void VehicleLightsManager::SetLights(CarLightType type, bool value) {
    switch (type) {
        case CarLightType::Main: return SetActiveMainLights(value);
        case CarLightType::Brake: return SetActiveBrake(value);
        case CarLightType::Reverse: return SetActiveReverse(value);
        case CarLightType::TurnLeft: return TurnsEnable(value ? TurnsStates::Left : TurnsStates::Off);
        case CarLightType::TurnRight: return TurnsEnable(value ? TurnsStates::Right : TurnsStates::Off);
        case CarLightType::Alarm: return TurnsEnable(value ? TurnsStates::Alarm : TurnsStates::Off);
    }
}

void VehicleLightsManager::SwithOffAllLights() {
    SetActiveMainLights(false);
    SetActiveBrake(false);
    SetActiveReverse(false);
    TurnsEnable(TurnsStates::Off);
}

void VehicleLightsManager::TurnsEnable(TurnsStates state) {
    // Stops the running routine first, so two signals never blink over each other.
    // CurrentTurnsState is left alone, as the comparison below needs the old state.
    TurnsDisable();
    // Asking for the signal that is already on ends it: Left followed by Left reports TurnLeft as
    // off and leaves the state Off.
    if (state == CurrentTurnsState) {
        ReportSignal(state, false);
        CurrentTurnsState = TurnsStates::Off;
    } else {
        CurrentTurnsState = state;
        blinking_ = Run(Blink(state));
    }
}

void VehicleLightsManager::TurnsDisable() {
    blinking_.Stop();
    ShowSignal(TurnsStates::Off);
}

Routine VehicleLightsManager::Blink(TurnsStates state) {
    ReportSignal(state, true);
    // Has no exit of its own and runs until TurnsDisable stops it. A full blink lasts twice the
    // half time, so 0.4 s would give one every 0.8 s.
    for (;;) {
        ShowSignal(state);
        co_await Seconds(TurnsSwitchHalfRepeatTime);
        ShowSignal(TurnsStates::Off);
        co_await Seconds(TurnsSwitchHalfRepeatTime);
    }
}

void VehicleLightsManager::ShowSignal(TurnsStates lit) {
    // Hazard uses its own lamp channel instead of both blink channels, yet lights both arrows on
    // the dashboard.
    const bool left = lit == TurnsStates::Left, right = lit == TurnsStates::Right, hazard = lit == TurnsStates::Alarm;
    input_light_Values.blink_left = left;
    input_light_Values.blink_right = right;
    input_light_Values.alarm = hazard;
    if (!dashboard_) return;
    VehicleDashboard::ShowIcon(dashboard_->icons.leftBlink, left || hazard);
    VehicleDashboard::ShowIcon(dashboard_->icons.rightBlink, right || hazard);
    VehicleDashboard::ShowIcon(dashboard_->icons.simpleBlink, lit != TurnsStates::Off);
}

void VehicleLightsManager::ReportSignal(TurnsStates state, bool on) {
    // Off matches none of these, so it is never reported.
    if (state == TurnsStates::Left) OnSetActiveLight(CarLightType::TurnLeft, on);
    if (state == TurnsStates::Right) OnSetActiveLight(CarLightType::TurnRight, on);
    if (state == TurnsStates::Alarm) OnSetActiveLight(CarLightType::Alarm, on);
}

void VehicleLightsManager::FindMeshRenderers() {
    RefreshCacheMeshRenderers(object().GetAllInChildren<MeshRenderer>(Inactive::Include));
}

void VehicleLightsManager::RefreshCacheMeshRenderers(const std::vector<Ref<MeshRenderer>>& mrs) {
    // Rebuilds the list from nothing. Start puts the instanced material into the slots listed
    // here, so the list has to be filled before Start runs.
    bodyLightMeshrenderers.clear();
    for (const Ref<MeshRenderer>& renderer : mrs) {
        // A null renderer ends its loop at once. Each matching slot gets its own entry, so a
        // renderer with the material in slots 0 and 2 is listed twice.
        for (int i = 0; renderer && i < std::ssize(renderer->materials); ++i) {
            if (!renderer->materials[i]) Log::Error("{} MATERIAL NULL", renderer->object().Name());
            if (Vehicles::SameMaterial(renderer->materials[i], bodyLightMaterial))
                bodyLightMeshrenderers.push_back({renderer, i});
        }
    }
}

}  // namespace KorvelStudios
