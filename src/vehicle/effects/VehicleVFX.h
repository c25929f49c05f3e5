#pragma once

#include <deque>
#include <vector>

#include "engine/core/SceneObject.h"

namespace engine {
class ParticleSystem;
class TrailRenderer;
}  // namespace engine

namespace Vantor {

class VehicleController;
class Wheel;

/// What any vehicle stirs up: dust and smoke under its wheels, skid marks, and debris where it is hit.
class VehicleVFX : public engine::Component {
public:
    /// The first rule that fits an impact gives its particles.
    struct CollissionParticles {
        engine::Ref<engine::ParticleSystem> Particles;
        engine::LayerMask CollisionLayer = engine::kAllLayers;
        float MinMagnitudeCollision = 0.f;                ///< m/s, included
        float MaxMagnitudeCollision = engine::kInfinity;  ///< excluded
    };

    /// Holds what the scene's vehicles have left on the ground.
    static inline engine::Ref<engine::Transform> EffectsHolder;

    float MinTimeBetweenCollisions = 0.1f;
    engine::Ref<engine::ParticleSystem> DefaultCollisionParticles;
    std::vector<CollissionParticles> CollisionParticlesList;
    engine::Ref<engine::TrailRenderer> TrailRef;  ///< the pattern for skid marks, on an object of its own

    void PlayCollisionParticles(VehicleController& vehicle, const engine::Collision& collision);
    void CollisionStay(VehicleController& vehicle, const engine::Collision& collision);
    /// Lets go of every wheel's mark, so that none is drawn across a jump of the body.
    void ResetAllTrails();

protected:
    void OnCreate() override;
    void Update() override;
    /// Logs that the vehicle is missing, and switches off.
    void GiveUp();

    engine::Ref<VehicleController> vehicle_;

private:
    void EmitFromGround(const Wheel& wheel, bool slipping, float chance) const;
    void UpdateTrail(const Wheel& wheel, engine::Ref<engine::TrailRenderer>& trail, bool marking);
    engine::Ref<engine::TrailRenderer> TakeTrail(engine::Vec3 position);
    void Release(engine::Ref<engine::TrailRenderer>& trail);
    engine::Routine SetTrailAsFree(engine::Ref<engine::TrailRenderer> trail);

    std::vector<engine::Ref<engine::TrailRenderer>> activeTrails_;  ///< one place for each wheel
    std::deque<engine::Ref<engine::TrailRenderer>> freeTrails_;
    engine::Ref<engine::Transform> parentForEffects_;
    double lastCollisionTime_ = -engine::kInfinity;
};

}  // namespace Vantor
