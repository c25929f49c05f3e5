#pragma once

#include "engine/core/SceneObject.h"

namespace KorvelStudios {
class BrambleInputs;
class EnterVehiclePlayer;
class FirstPersonController;
}  // namespace KorvelStudios

namespace KorvelStudios::Character {

/// The first-person walker as the rest of the game sees it: where he last stood safely, and how to put him elsewhere.
class PlayerController : public engine::Component {
public:
    bool control = false;  ///< this is the walker that the player steers
    bool isLocal = false;  ///< set when the manager registers it
    engine::Ref<FirstPersonController> firstPersonController;
    engine::Ref<BrambleInputs> inputs;
    engine::Ref<EnterVehiclePlayer> enterVehicleComponent;  ///< found on the first frame

    engine::Vec3 lastSafePosition = engine::kZero;
    engine::Vec2 lastSafeRotation{0.f};  ///< yaw and pitch

    void SetInputs(engine::Ref<BrambleInputs> reader);
    void SetPosition(engine::Vec3 position) { transform().SetPosition(position); }
    /// Yaw and pitch. The view turns there smoothly.
    void SetRotation(engine::Vec2 rotation);
    /// The view snaps there.
    void SetRotation(engine::Quat rotation);
    void SetPositionAndRotation(engine::Vec3 position, engine::Quat rotation);

    /// Takes the pose for safe five times a second of real time, if he stands on the ground.
    void CheckSafePosition();
    /// Registers with the scene's manager, if there is one.
    void GetInit();

private:
    void OnEnable() override { CheckSafePosition(); }
    void Start() override;
    void Update() override { CheckSafePosition(); }

    float checkSafePositionTimer_ = 0.f;
};

}  // namespace KorvelStudios::Character
