/*
 * Gives a collider its place in the simulation and keeps it there as the collider moves or
 * changes. MarkMoved and MarkChanged only queue the fixture; Update then either shifts it within
 * its place or, after a change of kind or scale, withdraws it and lets TakePlace choose anew.
 */
#include "engine/physics/detail/Fixture.h"

#include "engine/physics/CharacterMover.h"
#include "engine/physics/detail/World.h"

namespace engine::detail {

Fixture::Fixture(Collider& collider) : collider(collider), mover(dynamic_cast<CharacterMover*>(&collider) != nullptr) {
    if (mover) World::Get().movers.push_back(this);
    MarkMoved();
}

Fixture::~Fixture() {
    Withdraw();
    World& world = World::Get();
    if (queued_) std::erase(world.staleFixtures, this);
    if (mover) std::erase(world.movers, this);
}

void Fixture::MarkMoved() {
    if (!std::exchange(queued_, true)) World::Get().staleFixtures.push_back(this);
}

void Fixture::MarkChanged() {
    changed_ = true;
    MarkMoved();
}

void Fixture::Update() {
    queued_ = false;
    const Vec3 scale = collider.transform().WorldScale();
    if (std::exchange(changed_, false) || scale != scale_) {
        Withdraw();
        scale_ = scale;
        return TakePlace();
    }
    if (!shape) return;
    // Checked before place_ is written, because assigning a transform would destroy the collision
    // object that place_ holds while the broad phase still uses it.
    if (btCollisionObject* object = StaticObject()) return World::Get().MoveStatic(*object, ReadPose());
    place_ = ReadPose();
    if (sensorLeaf_) return MoveSensor();
    if (body) return body->PlaceSolids();
}

btTransform Fixture::ReadPose() const {
    Pose own = collider.transform().WorldPose();
    // Terrain and movers stay upright in the world, however their object is turned.
    if (dynamic_cast<const TerrainCollider*>(&collider) || mover) own.rotation = kIdentity;
    const btTransform pose = ToBullet(own) * Translation(shape->offset);
    // Both poses come from the transforms, so the result is the collider's offset within its body,
    // whatever pose the simulation has reached.
    return body ? ToBullet(body->owner.transform().WorldPose()).inverseTimes(pose) : pose;
}

const btTransform& Fixture::pose() const {
    const auto* object = std::get_if<btCollisionObject>(&place_);
    return object ? object->getWorldTransform() : std::get<btTransform>(place_);
}

void Fixture::TakePlace() {
    const Ref<Rigidbody> carrier = collider.AttachedBody();
    layer = collider.object().Layer();
    trigger = collider.IsTrigger();
    const bool convex = trigger || carrier;
    // A body's boxes are given faces of their own, so only static geometry is shared.
    shape = MakeShape(collider, scale_, convex, layer, !convex && !mover);
    if (!shape) return;
    body = carrier ? carrier->body() : nullptr;

    if (!Solid() || body) {
        // Set before Attach and InWorld, which both read the pose.
        place_ = ReadPose();
        if (body) body->Attach(*this);
        if (!Solid()) sensorLeaf_ = World::Get().sensors.insert(InWorld().Box(), this);
        return;
    }
    btCollisionObject& object = place_.emplace<btCollisionObject>();
    object.setCollisionShape(shape->geometry.get());
    object.setWorldTransform(ReadPose());
    object.setUserPointer(this);
    World::Get().AddStatic(object);
}

void Fixture::Withdraw() {
    World& world = World::Get();
    if (body) std::exchange(body, nullptr)->Detach(*this);
    if (sensorLeaf_) world.sensors.remove(std::exchange(sensorLeaf_, nullptr));
    if (btCollisionObject* object = StaticObject()) {
        world.RemoveStatic(*object);
        place_ = btTransform::getIdentity();
    }
    // Comes last, since the body's compound or the static object points to this geometry until it
    // has been removed.
    shape.reset();
}

void Fixture::MoveSensor() {
    btDbvtVolume box = InWorld().Box();
    World::Get().sensors.update(sensorLeaf_, box);
}

Placed Fixture::InWorld() const {
    return {*shape->geometry, body ? body->ObjectPose() * pose() : pose()};
}

std::uint64_t Fixture::PartyId() const {
    // Colliders on one body share its id, so a body touching another with several of them still
    // forms a single pair.
    return body ? body->owner.Id() : collider.Id();
}

Fixture* FixtureOf(const btCollisionObject& object, int child) {
    const Body* body = Body::Of(object);
    if (!body) return static_cast<Fixture*>(object.getUserPointer());
    const std::vector<Fixture*>& solids = body->Solids();
    // An index outside the list, such as -1, falls to the nearest end; with a single solid any
    // index finds it.
    return solids.empty() ? nullptr : solids[Clamp(child, 0, int(solids.size()) - 1)];
}

}  // namespace engine::detail
