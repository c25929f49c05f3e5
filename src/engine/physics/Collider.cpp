/*
 * Ties each collider to its fixture, which exists from OnEnable to OnDisable; a null fixture
 * therefore means switched off. Changes of pose, shape, parent or layer only mark the fixture.
 * Geometric questions go through Shaped, which calls World::Current before it reads the shape.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/CharacterMover.h"
#include "engine/physics/detail/World.h"

namespace engine {

using namespace detail;

namespace {

const Fixture* Shaped(const Collider& collider) {
    World::Current();
    const Fixture* fixture = collider.fixture();
    return fixture && fixture->shape ? fixture : nullptr;
}

}  // namespace

Ref<Rigidbody> Collider::AttachedBody() const {
    return dynamic_cast<const CharacterMover*>(this) ? nullptr : Rigidbody::Carrying(object());
}

Bounds Collider::WorldBounds() const {
    const Fixture* shaped = Shaped(*this);
    if (!shaped) return {};
    const btDbvtVolume box = shaped->InWorld().Box();
    return {ToEngine(box.Mins()), ToEngine(box.Maxs())};
}

Vec3 Collider::ClosestPoint(Vec3 point) const {
    const Fixture* shaped = Shaped(*this);
    if (!shaped) return point;
    const btSphereShape speck(0);
    const auto nearest = Nearest({speck, Translation(ToBullet(point))}, shaped->InWorld(), kFarthest);
    // A distance of zero or less means the point touches the shape or lies inside it.
    return nearest && nearest->distance > 0 ? ToEngine(nearest->point) : point;
}

void Collider::Reshape() {
    if (fixture()) fixture()->MarkChanged();
}

void Collider::OnEnable() {
    *fixture_ = std::make_shared<Fixture>(*this);
}

void Collider::OnDisable() {
    fixture_->reset();
    World::Get().triggers.End(*this);
}

void Collider::OnTransformChanged(const Transform& origin) {
    if (!fixture()) return;
    const Body* body = fixture()->body;
    // Moving the body's object or a parent of it leaves the collider where it was relative to the
    // body. Moving only a child object that holds the collider does not, so that is marked.
    const bool carriedAlong = body && (World::Get().Showing() || body->owner.transform().IsChildOf(origin));
    if (!carriedAlong) fixture()->MarkMoved();
}

void Collider::OnParentChanged() {
    if (!fixture()) return;
    const Body* body = fixture()->body;
    // With the same body as before only the pose can differ; a gained, lost or exchanged body
    // needs the full change.
    AttachedBody() == (body ? &body->owner : nullptr) ? fixture()->MarkMoved() : fixture()->MarkChanged();
}

void Collider::OnLayerChanged() {
    Reshape();
}

}  // namespace engine
