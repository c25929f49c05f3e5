#pragma once

#include "engine/core/SceneObject.h"
#include "kits/traffic/IVehicleLights.h"

namespace engine {
class BoxCollider;
class Rigidbody;
}  // namespace engine

namespace kits {

/// The body of a traffic car. Far from the player it is only a picture. Nearby it is a real body of its real mass that
/// is steered along its lane, and that is let go when something hits it.
class TrafficCar final : public engine::Component {
public:
    engine::Vec3 size{1.7f, 1.5f, 4.2f};
    /// A touch from a body of these layers is a crash.
    engine::LayerMask crashesWith = 0;

    /// Starts a new life at that pose.
    void Place(const engine::Pose& pose);
    /// Where it is to be after this fixed step.
    void Follow(const engine::Pose& pose, float speed);
    /// Every frame: draws a car without a body between its last two poses.
    void Present();
    void SetSolid(bool solid);

    bool Crashed() const { return crashed_; }
    /// Seconds for which a crashed car has stood still on its wheels.
    float RestedFor() const { return restedFor_; }
    /// In every fixed step of a crashed car.
    void Settle();
    /// Takes a crashed car back under control. It eases over to its lane, at that pose, as it drives off.
    void Rejoin(const engine::Pose& onLane);

    void Show(BlinkType blinker, bool braking);
    void SetMainLights(bool on);
    void SwitchOff();

private:
    void OnCreate() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void SetCrashed(bool crashed);

    engine::Ref<engine::Rigidbody> body_;
    engine::Ref<engine::BoxCollider> box_;
    engine::Ref<IVehicleLights> lights_;
    engine::Pose previous_, target_;
    engine::Pose offLane_;  ///< what is left of the way back to the lane, as an offset
    bool solid_ = false, crashed_ = false, braking_ = false;
    BlinkType blinker_ = BlinkType::Stop;
    float restedFor_ = 0.f;
};

}  // namespace kits
