/*
 * Turns two marker objects into stored poses and blends between them by vehicle size. The getters
 * use the stored poses, so Init has to run first; a first-person preset bypasses the blend.
 */
#include "vehicle/camera/CameraPreset.h"

#include "engine/core/SceneObject.h"

namespace Vantor {

using namespace engine;

namespace {

Pose UseUp(const Ref<Transform>& marker, const Pose& fallback) {
    if (!marker) return fallback;
    Destroy(marker->object());
    return {marker->LocalPosition(), marker->LocalRotation()};
}

}  // namespace

void CameraPreset::Init() {
    minPose = UseUp(MinCameraLocalPosition, minPose);
    // Runs second because minPose is the fallback: without a maximum marker both ends match.
    maxPose = UseUp(MaxCameraLocalPosition, minPose);
}

Vec3 CameraPreset::GetLocalPosition(float targetSize) const {
    if (IsFirstPerson) return kZero;
    return Lerp(minPose.position, maxPose.position,
                InverseLerp(MinTargetVehicleSize, MaxTargetVehicleSize, targetSize));
}

Quat CameraPreset::GetLocalRotation(float targetSize) const {
    if (IsFirstPerson) return kIdentity;
    return Lerp(minPose.rotation, maxPose.rotation,
                InverseLerp(MinTargetVehicleSize, MaxTargetVehicleSize, targetSize));
}

}  // namespace Vantor
