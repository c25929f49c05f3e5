#pragma once

#include <vector>

#include "characters/seated/Rig_References.h"

namespace engine {
class Animator;
}

namespace Vantor {
class CarController;
}

namespace KorvelStudios {

class PlayerCharacterInCar;

/// Poses the player's chosen character in the seat of the car that `PlayerCharacterInCar` spawned it in: hands on
/// the wheel, feet forward, the head hidden while the camera looks through the driver's eyes. Anywhere else its rig
/// is off.
class DriverCharacter : public engine::Component {
public:
    struct handIkSettings {
        engine::Vec3 poisitonOffset = engine::kZero;  ///< the hand target in the wheel's space
        engine::Vec3 rotationOffset = engine::kZero;  ///< degrees, on top of the wheel's rotation
    };

    engine::Ref<DriverCharacter> copyChar;  ///< another figure whose rig pose is copied at seating
    engine::Ref<engine::Transform> leftHand, rightHand;
    engine::Ref<engine::MultiParentConstraint> leftHandParentConstraint, rightHandParentConstraint;
    handIkSettings leftHandSettings, rightHandSettings;
    engine::Vec3 neckOffset = engine::kZero, spineOffset = engine::kZero;  ///< degrees
    engine::Vec3 footOffset = engine::kZero;
    engine::Vec3 _initial_left_foot_pos = engine::kZero, _initial_right_foot_pos = engine::kZero;
    engine::Vec2 fingersRotationOffset{0.f};  ///< degrees: x the first joint of the little finger, y the second
    float initialFingersRotation = 0.f;
    engine::Vec3 characterOffset = engine::kZero;  ///< in the seat
    std::vector<engine::Ref<engine::SceneObject>> headObjects;
    engine::Ref<engine::Animator> animator;
    bool headHidding = false;
    bool insideVehicle = false;
    engine::Ref<engine::Transform> targetSteeringWheel;
    engine::Ref<PlayerCharacterInCar> playerCharacterInCar;
    engine::Ref<ControlRig::Rig_References> rigRef;
    engine::Ref<engine::Rig> rig;
    engine::Ref<Vantor::CarController> car;

    void SetSteeringWheel(engine::Ref<engine::Transform> steeringWheel) {
        targetSteeringWheel = std::move(steeringWheel);
    }
    /// Hides the head objects, or the head itself when it has none.
    void SetHideHead(bool hid_head_objs);
    /// Hats, hair, head pieces and accessories among the figure's children.
    void CollectHeadObjects();

    /// After the car has turned its wheel.
    int ExecutionOrder() const override { return 100; }

private:
    void OnCreate() override;
    void Start() override;
    void Update() override;

    void Seat();
    void CheckHead();
    void BendFingers();
};

}  // namespace KorvelStudios
