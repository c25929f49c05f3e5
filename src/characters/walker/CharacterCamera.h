#pragma once

#include <optional>
#include <string>
#include <vector>

#include "characters/walker/InitializeCharacter.h"
#include "engine/physics/Physics.h"
#include "kits/character/InputHandler.h"

namespace engine {
class Renderer;
}

namespace KorvelStudios {

/// The walker's camera, on the camera's own object: an orbit around his head that keeps out of walls, or his own eyes.
class CharacterCamera : public InitializeCharacter {
public:
    enum class CameraMode { FirstPerson, ThirdPerson };

    kits::InputHandlerSettings inputHandlerSettings;
    std::string axes = "Camera";
    std::string zoomAxis = "Camera Zoom";

    engine::Ref<engine::Transform> targetTransform;
    engine::Vec3 offsetFromHead = engine::kZero;
    float heightLerpSpeed = 10.f;  ///< per second
    CameraMode cameraMode = CameraMode::ThirdPerson;
    bool hideBody = true;  ///< in first person
    engine::Ref<engine::SceneObject> bodyObject;

    bool updateYaw = true, updatePitch = true, updateZoom = true, updateRoll = false;
    float yawSpeed = 180.f, pitchSpeed = 180.f;  ///< degrees per second at full input
    float initialPitch = 45.f;                   ///< degrees down
    float maxPitchAngle = 80.f;                  ///< degrees down from level
    float minPitchAngle = 80.f;                  ///< degrees up from level

    float distanceToTarget = 5.f;         ///< metres, at the start
    float zoomInOutSpeed = 40.f;          ///< m/s at full input
    float zoomInOutLerpSpeed = 5.f;       ///< per second
    float minZoom = 2.f, maxZoom = 12.f;  ///< metres

    bool collisionDetection = true;
    bool collisionAffectsZoom = false;
    float detectionRadius = 0.5f;  ///< metres
    engine::LayerMask layerMask = 0;
    /// Each lets the other kind of body through, so with both only static things block the view.
    bool considerKinematicRigidbodies = true, considerDynamicRigidbodies = true;

    bool Initialize(engine::Ref<PlayerCharacter> character) override;
    /// False unless there is a live actor in the target's tree.
    bool Initialize(engine::Ref<engine::Transform> target);
    void ToggleCameraMode();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

    void CollectBodyRenderers();
    void OnTeleport(engine::Vec3 position, engine::Quat rotation);
    void Turn(float dt);
    float OrbitDistance(engine::Vec3 head, float dt);
    std::optional<float> NearestObstacle(engine::Vec3 head);
    bool Blocks(const engine::RaycastHit& hit) const;

    engine::Ref<kits::CharacterActor> characterActor_;
    std::vector<engine::Ref<engine::Renderer>> bodyRenderers_;
    std::vector<engine::RaycastHit> hitsBuffer_;
    engine::Vec3 previousUp_ = engine::kUp;
    float currentDistanceToTarget_ = 0.f, smoothedDistanceToTarget_ = 0.f;
    float deltaYaw_ = 0.f, deltaPitch_ = 0.f, deltaZoom_ = 0.f;
    float lerpedHeight_ = 0.f;
    bool changeViewPressed_ = false;
};

}  // namespace KorvelStudios
