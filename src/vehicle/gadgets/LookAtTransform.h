#pragma once

#include "engine/core/SceneObject.h"

namespace Vantor {

/// Keeps its object pointed at another, as a damper points at its far mount.
class LookAtTransform final : public engine::Component {
public:
    engine::Ref<engine::Transform> TargetTransform;
    engine::Vec3 LocalPositionOffset;  ///< added to the way there, in the parent's space
    engine::Vec3 RotationOffset;       ///< Euler angles

private:
    void LateUpdate() override {
        if (!TargetTransform) return;
        engine::Vec3 way = TargetTransform->Position() - transform().Position();
        if (const auto parent = transform().Parent()) way = parent->InverseTransformDirection(way);
        transform().SetLocalRotation(engine::LookRotation(way + LocalPositionOffset) * engine::Euler(RotationOffset));
    }
};

}  // namespace Vantor
