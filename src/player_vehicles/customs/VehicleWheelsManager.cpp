/*
 * Applies rim, size, colours and dirt to the four wheels together. Looks go through one material
 * instance, so a single call changes the whole set, while rims and collider radii are set wheel by
 * wheel. All four wheel references must be filled in, because each loop dereferences them.
 */
#include "player_vehicles/customs/VehicleWheelsManager.h"

#include "engine/physics/WheelCollider.h"
#include "player_vehicles/components/TargetMeshRenderer.h"
#include "player_vehicles/components/VehicleWheel.h"
#include "vehicle/body/Wheel.h"

namespace KorvelStudios::Vehicles::Customs {

using namespace engine;

void VehicleWheelsManager::OnCreate() {
    for (VehicleWheel* wheel : Wheels()) wheel->wheelsManager = this;
}

const MaterialPtr& VehicleWheelsManager::vehicleWheelMaterial_Instanced() {
    // Made on first use, so any setter may come first; the default material must be set by then.
    if (!instancedMaterial_) instancedMaterial_ = InstanceOf(*vehicleWheelMaterialDefault);
    return instancedMaterial_;
}

void VehicleWheelsManager::SetWheel(int i) {
    currentWheel = i;
    SetEnabledDefaultWheel(i < 0);
    // Clears the offset of the previous rim. The factory rim keeps this zero, and SpawnWheel
    // replaces it for a catalogue rim.
    ShiftBrakes(0.f);
    if (i >= 0) SpawnWheel();
}

void VehicleWheelsManager::SetEnabledDefaultWheel(bool enable) {
    for (VehicleWheel* wheel : Wheels()) wheel->SetDefaultWheel(enable);
}

void VehicleWheelsManager::SpawnWheel() {
    // Needs a currentWheel inside the catalogue: at() throws for -1 as well as for a number past
    // the end.
    const Wheel& rim = presetDatabase->wheels.at(currentWheel);
    ShiftBrakes(rim.brakeOffset);
    for (VehicleWheel* wheel : Wheels()) wheel->SpawnWheel(rim.rimTemplate);
}

void VehicleWheelsManager::ShiftBrakes(float outwards) {
    // Outwards is positive on the right and negative on the left. The value replaces the old
    // offset, so repeated calls don't add up.
    FR->Vantor_Wheel->brakeDepthOffset = RR->Vantor_Wheel->brakeDepthOffset = outwards;
    FL->Vantor_Wheel->brakeDepthOffset = RL->Vantor_Wheel->brakeDepthOffset = -outwards;
}

float VehicleWheelsManager::ColliderRadius(float size) const {
    // Above 2.0 the factor grows from 0 to 1 over half a size: 2.25 gives 0.5, which is 0.32 m
    // with the default radii.
    if (size > 2.f) return Lerp(radius20, radius25, (size - 2.f) * 2.f);
    // Only these two exact sizes have a radius of their own.
    if (size == 1.3f) return radius13;
    return size == 2.f ? radius20 : radius15;
}

void VehicleWheelsManager::SetSize(float wheel_Radius) {
    vehicleWheelMaterial_Instanced()->SetFloat("_Radius", wheel_Radius);
    currentSize = wheel_Radius;
    SetWheelsColliderRadious(ColliderRadius(wheel_Radius));
}

void VehicleWheelsManager::SetWheelsColliderRadious(float radius) {
    for (VehicleWheel* wheel : Wheels()) wheel->wheelCollider().radius = radius;
}

void VehicleWheelsManager::SetWheelColor(Color wheelColor, std::string_view key) {
    Material& material = *vehicleWheelMaterial_Instanced();
    if (key == "wheel") material.SetColor("_Wheel_Color", wheelColor);
    if (key == "wheel_prim") material.SetColor("_Color_Part_0", wheelColor);
    if (key == "wheel_sec") material.SetColor("_Color_Part_1", wheelColor);
}

void VehicleWheelsManager::SetBrakeColor(Color color) {
    vehicleWheelMaterial_Instanced()->SetColor("_BrakeColor", color);
}

void VehicleWheelsManager::SetWheelDirt(float dust, float mud) {
    vehicleWheelMaterial_Instanced()->SetFloat("_DirtLevel", dust);
    vehicleWheelMaterial_Instanced()->SetFloat("_Mudness", mud);
}

}  // namespace KorvelStudios::Vehicles::Customs
