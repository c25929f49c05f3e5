#pragma once

#include "engine/core/SceneObject.h"

namespace engine {
class Rigidbody;
}

/// Small components that act on the Rigidbody of their own object.
namespace Vantor {

/// Fixes its centre of mass.
class SetCOMRB final : public engine::Component {
public:
    engine::Vec3 ComPos;

private:
    void Start() override;
};

/// Shuttles it between two points of the parent's space, as that lay on the first frame.
class MoveRB final : public engine::Component {
public:
    engine::Vec3 StartPosition, EndPosition;
    float Speed = 10.f;              ///< m/s
    bool UseRBMovePosition = false;  ///< travels, and so carries and pushes things, instead of teleporting

private:
    void Start() override;
    void FixedUpdate() override;

    engine::Ref<engine::Rigidbody> body_;
    engine::Vec3 origin_, target_;
};

/// Keeps it turning about its own axes.
class RotateRB final : public engine::Component {
public:
    engine::Vec3 RotateVelocity;  ///< degrees a second

private:
    void Start() override;
    void FixedUpdate() override;

    engine::Ref<engine::Rigidbody> body_;
};

}  // namespace Vantor
