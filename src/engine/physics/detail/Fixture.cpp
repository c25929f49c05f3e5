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
    ReadPose();
    if (sensorLeaf_) return MoveSensor();
    if (body) return body->PlaceSolids();
    World::Get().MoveStatic(*staticObject_, pose);
}

void Fixture::ReadPose() {
    Pose own = collider.transform().WorldPose();
    if (dynamic_cast<const TerrainCollider*>(&collider) || mover) own.rotation = kIdentity;
    pose = ToBullet(own) * Translation(shape->offset);
    if (body) pose = ToBullet(body->owner.transform().WorldPose()).inverseTimes(pose);
}

void Fixture::TakePlace() {
    const Ref<Rigidbody> carrier = collider.AttachedBody();
    layer = collider.object().Layer();
    trigger = collider.IsTrigger();
    shape = MakeShape(collider, scale_, trigger || carrier);
    if (!shape) return;
    shape->geometry->setUserPointer(this);
    body = carrier ? carrier->body() : nullptr;
    ReadPose();

    if (body) body->Attach(*this);
    if (!Solid()) {
        sensorLeaf_ = World::Get().sensors.insert(InWorld().Box(), this);
    } else if (!body) {
        staticObject_ = std::make_unique<btCollisionObject>();
        staticObject_->setCollisionShape(shape->geometry.get());
        staticObject_->setWorldTransform(pose);
        staticObject_->setUserPointer(this);
        World::Get().AddStatic(*staticObject_);
    }
}

void Fixture::Withdraw() {
    World& world = World::Get();
    if (body) std::exchange(body, nullptr)->Detach(*this);
    if (sensorLeaf_) world.sensors.remove(std::exchange(sensorLeaf_, nullptr));
    if (staticObject_) world.RemoveStatic(*staticObject_);
    staticObject_.reset();
    shape.reset();
}

void Fixture::MoveSensor() {
    btDbvtVolume box = InWorld().Box();
    World::Get().sensors.update(sensorLeaf_, box);
}

Placed Fixture::InWorld() const {
    return {*shape->geometry, body ? body->ObjectPose() * pose : pose};
}

std::uint64_t Fixture::PartyId() const {
    return body ? body->owner.Id() : collider.Id();
}

Fixture* FixtureOf(const btCollisionObject& object, int child) {
    const Body* body = Body::Of(object);
    if (!body) return static_cast<Fixture*>(object.getUserPointer());
    const std::vector<Fixture*>& solids = body->Solids();
    return solids.empty() ? nullptr : solids[Clamp(child, 0, int(solids.size()) - 1)];
}

}  // namespace engine::detail
