#pragma once

#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

/// What the photo panel's on-screen controls say; kept from one visit to the next.
struct photoModeInputs {
    static inline engine::Vec2 touch_movement{};
    static inline bool vertical_up = false, vertical_down = false, fast = false;
    static inline float zoom = 0.f;
};

namespace KorvelStudios::Cameras {

/// The photo mode's free camera, on a pivot: damped flight that stops at walls and on a leash, free look or an orbit
/// round the pivot, and zoom. Everything runs on real time, since the game stands still meanwhile.
class FlyCamera : public engine::Component {
public:
    static constexpr float kLeash = 60.f;  ///< metres from where it started
    static constexpr float kLowestPitch = -60.f, kHighestPitch = 80.f;
    static constexpr float kNarrowest = 8.f, kWidest = 90.f;  ///< field of view, degrees

    engine::Ref<engine::Camera> cameraTarget;  ///< none: the main camera
    float moveSpeed = 5.f;                     ///< metres a second
    float dampingCoefficient = 10.f;           ///< a second
    float distanceCheck = 0.5f;                ///< metres of the collision cast
    float radiousCheck = 0.2f;                 ///< metres
    float distance = 5.f;                      ///< of the orbit, and of its collision ray
    engine::LayerMask cameraLayerMask = 0;
    engine::Vec3 velocity{};
    float angle = 0.f;   ///< yaw, degrees
    float height = 0.f;  ///< pitch, degrees
    engine::Vec3 initialCameraPos{};
    engine::Quat initialCameraRot{1.f, 0.f, 0.f, 0.f};
    bool fixedChild = true;  ///< free look; false orbits

    void SetEnabled(bool enabled);
    void SetCameraTransform(const engine::Transform& target);
    void ChangeCameraMode();
    void RefreshCamMode();

    /// Once, as every angle here is.
    static float Wrap(float degrees);

private:
    void OnCreate() override;
    void Start() override;
    void Update() override;
    engine::Camera* Target() const;
    void MoveCamera(engine::Camera& camera, float dt);
    bool CheckCollision(engine::Camera& camera, engine::Vec3 direction) const;
    void ReadLook(const engine::Camera& camera);
    void RotateCamera(engine::Camera& camera);
    void Orbit(engine::Camera& camera);
    engine::Vec3 CheckCameraCollision(engine::Vec3 wanted) const;
    void FOVCamera(engine::Camera& camera);
};

}  // namespace KorvelStudios::Cameras
