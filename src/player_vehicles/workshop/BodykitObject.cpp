/*
 * Moves the wheels outwards while a body kit is active and sets their offsets back to zero when it
 * is disabled. Start schedules the first refresh and sets initialized; before that, OnEnable and
 * RefreshWheels do nothing.
 */
#include "player_vehicles/workshop/BodykitObject.h"

#include "player_vehicles/customs/VehicleCustomsManager.h"

using namespace engine;
using KorvelStudios::Vehicles::Customs::VehicleCustomsManager;

void BodykitObject::Start() {
    initialized = true;
    // Bound to this component, so that a car destroyed meanwhile takes the call with it.
    CallAfter(kSettleDelay, [this] {
        if (object().ActiveInHierarchy()) RefreshWheels();
    });
}

void BodykitObject::OnEnable() {
    if (initialized) RefreshWheels();
}

void BodykitObject::OnDisable() {
    if (FindManager()) SetOffsets(0.f, 0.f);
}

bool BodykitObject::FindManager() {
    // Searched for among the parents once and then kept; while none is found, callers leave the
    // wheels alone.
    if (!vehicleCustomsManager) vehicleCustomsManager = object().GetInParent<VehicleCustomsManager>();
    return bool(vehicleCustomsManager);
}

void BodykitObject::RefreshWheels() {
    if (!initialized) return;
    // The fields themselves lose their sign, so -0.05 becomes 0.05 and stays so.
    offsetSideFront = std::abs(offsetSideFront);
    offsetSideRear = std::abs(offsetSideRear);
    if (FindManager()) SetOffsets(offsetSideFront, offsetSideRear);
}

void BodykitObject::SetOffsets(float front, float rear) {
    auto& suspensions = vehicleCustomsManager->suspensions;
    suspensions.frontWheels.bodyOffsetX = front;
    suspensions.rearWheels.bodyOffsetX = rear;
    suspensions.frontWheels.RefreshWheelOffset();
    suspensions.rearWheels.RefreshWheelOffset();
}
