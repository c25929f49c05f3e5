#pragma once

#include "engine/core/SceneObject.h"

namespace engine {
class Camera;
class CharacterMover;
}  // namespace engine

namespace Vantor {

class CarController;
class CharacterInput;
class PlayerController;

/// A plain first-person walker for test scenes, who can get into the car he is looking at. Sits beside a
/// CharacterMover.
class SimpleCharacterController final : public engine::Component {
public:
    engine::Ref<engine::Camera> Camera;  ///< the main one, or a new one, when unset
    engine::Ref<engine::Transform> CameraParent;
    engine::Ref<engine::Transform> CameraParentInCar;  ///< the mount of the controller's camera rig when unset
    engine::Ref<CharacterInput> Input;                 ///< on an object of its own
    float MaxSpeed = 5.f;                              ///< m/s
    engine::Ref<PlayerController> PlayerControllerForCar;

private:
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

    void FindCamera();
    void MountCamera(engine::Transform& parent);
    void TryEnterCar();
    void OnExitFromCar(engine::Ref<CarController> car);

    engine::Ref<engine::CharacterMover> mover_;
    float cameraVerticalAngle_ = 0.f;
};

}  // namespace Vantor
