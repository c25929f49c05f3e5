#pragma once

#include "content/chassis/Handling.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Shapes.h"

namespace Vantor {
class CarController;
class Wheel;
}  // namespace Vantor

namespace content {

/// The measures of a car that matter to physics, in metres. The origin is on the ground, in the middle.
struct ChassisLayout {
    float length = 3.9f, width = 1.68f, height = 1.48f;
    float beltHeight = 0.92f;                    ///< where the windows begin
    float roofFront = 0.3f, roofRear = -1.4f;    ///< z of the roof's ends
    float frontAxle = 1.25f, rearAxle = -1.25f;  ///< z
    float track = 1.45f;
    float wheelRadius = 0.3f;
};

/// Makes `root` a car that drives: a Rigidbody, the body's collider (on the child "Hull"), "COM", a "Hitch" and the
/// CarController. Its Wheels are front left, front right, rear left, rear right: each an unrotated child where the
/// wheel's centre rests, with a WheelCollider, a Wheel, and an empty WheelView and WheelHub for the meshes.
/// Call it inside an assembly, with `root` already on its layer.
Vantor::CarController& AddChassis(engine::SceneObject& root, const ChassisLayout& layout, const Handling& handling);

/// For vehicles that are not cars, the pieces of the above.
/// Gives `car` the handling's engine, gearbox and steering.
void FitDrivetrain(Vantor::CarController& car, const Handling& handling);
/// Gives a wheel that is already on its object a collider, an empty view and hub, and the axle's settings. `load` is
/// the mass it carries at rest.
void FitWheel(Vantor::Wheel& wheel, float radius, float load, const Handling& handling, const Handling::Axle& axle);
/// A slippery box on the child "Hull", which lets a vehicle glance off walls.
void AddHullBox(engine::SceneObject& root, const engine::Bounds& box);

}  // namespace content
