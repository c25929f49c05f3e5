#pragma once

#include <optional>
#include <string>

#include "engine/physics/Physics.h"
#include "kits/character/CharacterStateController.h"

namespace kits {
class CharacterVolume;
class MaterialController;
}  // namespace kits

/// Swims in water volumes, held up by how deep the character is, steering towards the stick, and climbs out where a
/// ledge is within reach.
class CharacterSwimmingState : public kits::CharacterState {
public:
    enum class SwimmingState { None = 0, Swimming = 1, OnSurface = 2, Landing = 3 };

    float submergenceOffset = 0.5f;  ///< m above the feet where the water ray starts
    float submergenceRange = 1.f;    ///< m over which submergence goes from 0 to 1
    float buoyancy = 1.f;            ///< m/s upwards at full buoyancy
    engine::LayerMask waterLayerMask = 0;
    float acceleration = 20.f, accelerationUpDown = 20.f;  ///< m/s²
    float lookingDirectionSpeed = 5.f;                     ///< per second
    engine::LayerMask edgeLayerMask = 0;
    bool detectRigidbodies = false;  ///< whether a rigid body, such as a boat, can be climbed onto
    float forwardDetectionOffset = 0.5f, upwardsDetectionOffset = 1.8f, ledgeDetectionDistance = 0.05f;  ///< m
    std::string groundedParameter = "Grounded", verticalSpeedParameter = "VerticalSpeed",
                planarSpeedParameter = "PlanarSpeed", horizontalAxisParameter = "HorizontalAxis",
                verticalAxisParameter = "VerticalAxis", heightParameter = "Height";

    engine::Ref<kits::MaterialController> materialController;
    bool forceExit = false;
    bool wasGrounded = false;
    SwimmingState swimmingState = SwimmingState::None;
    float submergence = 0.f;  ///< 0..1
    engine::Vec3 targetLookingDirection = engine::kForward;
    std::optional<engine::RaycastHit> LandingHitInfo;
    engine::Vec3 LandingPositionExitWater = engine::kZero;
    bool IsOnWaterTrigger = false;
    static constexpr float MaxLedgeVerticalAngle = 50.f;  ///< degrees
    static constexpr const char* kWaterTag = "Water";
    /// The swimming body's height, m.
    static constexpr float kSwimmingHeight = 0.6f;

    /// Where the character can climb out now, if anywhere.
    std::optional<engine::RaycastHit> FindLedge(const kits::CharacterActor& actor) const;

    bool CheckEnterTransition(kits::CharacterStateController& character) override;
    void EnterBehaviour(kits::CharacterStateController& character) override;
    void UpdateBehaviour(kits::CharacterStateController& character, float dt) override;
    void CheckExitTransition(kits::CharacterStateController& character) override;
    void ExitBehaviour(kits::CharacterStateController& character) override;

private:
    void Start() override;
    void Update() override;

    float WaterRay(const kits::CharacterActor& actor) const;
    void Swim(kits::CharacterStateController& character, float dt);
    void Land(kits::CharacterActor& actor, float dt);
    void OnVolumeEnter(kits::CharacterVolume& volume);
    void OnVolumeExit(kits::CharacterVolume& volume);

    engine::Ref<kits::CharacterStateController> controller_;
};
