#pragma once

#include "engine/core/SceneObject.h"

namespace engine {
class Camera;
}

/// The workshop's second camera: nested pivots (a free horizontal one, a clamped horizontal one that eases back inside
/// its limits, a vertical one) with the camera at the end. Every change of view eases over 1.05 s without input. Angles
/// are degrees, time is the game's.
class CustomVehicleCameraAdvanced : public engine::Component {
public:
    enum class CamType { Orbit, OrbitFocused, FirstPerson, Fixed };

    static constexpr float kTransitionSeconds = 1.05f;

    static inline engine::Ref<CustomVehicleCameraAdvanced> Instance;

    engine::Ref<engine::Transform> parent, horizontal_pivot, horizontal_clamped_pivot, vertical_pivot;
    engine::Ref<engine::Camera> m_camera;
    CamType camType = CamType::Orbit;
    engine::Vec3 focusPoint;
    float vehicleSize = 5.f;  ///< metres
    float distance = 5.f, targetDistance = 5.f;
    bool sideScreenOffset = false;
    engine::Vec2 _rotationInput;
    bool canInputRotate = true;

    void ResetCamera(bool smooth);
    void ViewTarget(const engine::Transform& target, bool smooth);
    void ViewPoint(engine::Vec3 target_point, bool smooth);
    void SetFirstPersonPosition(const engine::Transform& firstPersonCameraPos);
    void SetFirstPersonPosition(engine::Vec3 position, std::optional<engine::Quat> rotation);
    /// Also sets `targetDistance` from the object's size.
    engine::Vec3 GetWorldPointOfObject(const engine::SceneObject& obj);
    float GetOffsetDistance() const;
    void RotateLook();
    void SmoothRotateLook();

private:
    void OnCreate() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

    void OrbitStep();
    void FirstPersonStep();
    void FixedStep();
    engine::Quat LookRotationOfRig() const;
    engine::Vec3 LookPoint(engine::Vec3 point) const;
    void StartTransition();
    engine::Routine SmoothTransition();

    engine::RoutineHandle transition_;
};
