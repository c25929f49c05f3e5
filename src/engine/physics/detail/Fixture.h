#pragma once

#include <variant>

#include "engine/physics/Collider.h"
#include "engine/physics/detail/Geometry.h"
#include "engine/physics/detail/Shape.h"

namespace engine::detail {

class Body;

/// An enabled collider as the simulation knows it. It takes one of three places:
/// - a solid on a body is a child of that body's compound shape;
/// - a solid without one is in the broad phase but not in Bullet's list of objects, which every step walks;
/// - a trigger or a mover is in the world's tree of sensors, of which Bullet knows nothing.
struct Fixture {
    explicit Fixture(Collider& collider);
    Fixture(const Fixture&) = delete;
    ~Fixture();

    /// These take effect when the world is next brought up to date.
    void MarkMoved();
    /// Its shape, kind, layer or body may have changed.
    void MarkChanged();
    void Update();
    /// Leaves its place at once.
    void Withdraw();
    /// Follows its body or its transform in the tree of sensors.
    void MoveSensor();

    /// In the axes of its body's object, or in the world. Only while it has a shape.
    const btTransform& pose() const;
    /// Only while it has a shape.
    Placed InWorld() const;
    bool Solid() const { return !trigger && !mover; }
    /// Who it is in a pair: its body, or else itself.
    std::uint64_t PartyId() const;

    Collider& collider;
    std::optional<Shape> shape;
    Body* body = nullptr;
    int layer = 0;
    bool trigger = false;
    const bool mover;

private:
    btTransform ReadPose() const;
    void TakePlace();
    btCollisionObject* StaticObject() { return std::get_if<btCollisionObject>(&place_); }

    Vec3 scale_;
    bool queued_ = false, changed_ = true;
    /// A static solid is its own object in the broad phase, which holds its pose; anything else keeps the pose here.
    /// Most fixtures are static: the town has some ten thousand.
    std::variant<btTransform, btCollisionObject> place_;
    btDbvtNode* sensorLeaf_ = nullptr;
};

/// The fixture behind one side of a contact; `child` counts only on a body.
Fixture* FixtureOf(const btCollisionObject& object, int child);

}  // namespace engine::detail
