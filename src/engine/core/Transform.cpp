/*
 * Treats the local position, rotation and scale as the source and derives the world values from
 * them. Setters that change something call Moved, which marks the subtree stale and tells
 * listeners; Recompute fills the cached world values again. World-space setters convert to the
 * parent's space and end in the local ones, while changes to the tree itself go through Lifecycle.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Lifecycle.h"

namespace engine {
namespace {

/// Counts every move, so that the latest move above a transform tells its version.
std::uint64_t moves = 0;

/// An axis scaled to nothing maps everything to zero.
Vec3 Unscaled(Vec3 v, Vec3 scale) {
    for (int axis = 0; axis < 3; ++axis) v[axis] = scale[axis] == 0.f ? 0.f : v[axis] / scale[axis];
    return v;
}

}  // namespace

void Transform::SetLocalPosition(Vec3 position) {
    if (std::exchange(localPosition_, position) != position) Moved(*this);
}

void Transform::SetLocalRotation(Quat rotation) {
    SetLocalPose(localPosition_, rotation);
}

void Transform::SetLocalScale(Vec3 scale) {
    if (std::exchange(localScale_, scale) != scale) Moved(*this);
}

void Transform::SetLocalPose(Vec3 position, Quat rotation) {
    // The stored rotation is not normalized again, as that could change its last bits and make an
    // unchanged pose count as a move.
    if (rotation != localRotation_) rotation = glm::normalize(rotation);
    if (position == localPosition_ && rotation == localRotation_) return;
    localPosition_ = position;
    localRotation_ = rotation;
    Moved(*this);
}

void Transform::SetPosition(Vec3 position) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quat rotation) {
    SetLocalRotation(parent_ ? Inverse(parent_->Rotation()) * rotation : rotation);
}

void Transform::SetPose(Vec3 position, Quat rotation) {
    if (!parent_) return SetLocalPose(position, rotation);
    // Both parts go in through one call, so listeners hear of one move, not two.
    SetLocalPose(parent_->InverseTransformPoint(position), Inverse(parent_->Rotation()) * rotation);
}

void Transform::RotateAround(Vec3 point, Vec3 axis, float angle) {
    const Quat turn = AngleAxis(angle, axis);
    // Turns the offset from the point and the object's own rotation alike. A half turn about the y
    // axis around (1, 0, 0) takes an object from (3, 0, 0) to (-1, 0, 0).
    SetPose(point + turn * (Position() - point), turn * Rotation());
}

Mat4 Transform::WorldToLocal() const {
    // The columns are the inverse images of the axes and the origin. Built this way, a scale of
    // zero gives zeros, where inverting the matrix would divide by zero.
    const Vec3 x = InverseTransformVector(kRight), y = InverseTransformVector(kUp),
               z = InverseTransformVector(kForward);
    return {Vec4(x, 0.f), Vec4(y, 0.f), Vec4(z, 0.f), Vec4(InverseTransformPoint(kZero), 1.f)};
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    return InverseTransformVector(world - Position());
}

Vec3 Transform::InverseTransformVector(Vec3 world) const {
    // Undoes the root first and this transform last. Going level by level stays right for a turned
    // child of an unevenly scaled parent, which one world rotation and one world scale cannot
    // describe.
    const Vec3 inParent = parent_ ? parent_->InverseTransformVector(world) : world;
    return Unscaled(Inverse(localRotation_) * inParent, localScale_);
}

Transform& Transform::Root() {
    return parent_ ? parent_->Root() : *this;
}

void Transform::SetParent(Ref<Transform> parent, bool keepWorldPose) {
    if (parent.Get() == parent_) return;
    // IsChildOf counts the transform itself, so making it its own parent throws too.
    if (parent && parent->IsChildOf(*this)) throw std::logic_error("an object cannot be its own ancestor");
    if (keepWorldPose) {
        const Pose pose = WorldPose();
        // Divides axis by axis: world scale 2 under a parent of scale 4 becomes 0.5, and an axis
        // the parent scales to zero becomes 0.
        localScale_ = parent ? Unscaled(WorldScale(), parent->WorldScale()) : WorldScale();
        localPosition_ = parent ? parent->InverseTransformPoint(pose.position) : pose.position;
        localRotation_ = parent ? Inverse(parent->Rotation()) * pose.rotation : pose.rotation;
    }
    detail::Lifecycle::Reparent(*this, parent.Get(), object().OwningScene());
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsChildOf(ancestor));
}

Ref<Transform> Transform::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (Transform* child : children_) {
        if (child->object().Name() != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return child;
        // Siblings may share a name, so a miss below one goes on to the next. "Arm/Hand" is found
        // even if only the second Arm has a Hand.
        if (Ref<Transform> found = child->Find(path.substr(slash + 1))) return found;
    }
    return {};
}

int Transform::SiblingIndex() const {
    const auto& siblings = detail::Lifecycle::Siblings(*this);
    return int(std::ranges::find(siblings, this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    detail::Lifecycle::Reorder(*this, index);
}

void Transform::Recompute() const {
    localToWorld_ = Trs(localPosition_, localRotation_, localScale_);
    worldRotation_ = localRotation_;
    worldScale_ = localScale_;
    if (parent_) {
        // This call has to come first, as the next two lines read the parent's cached fields
        // directly and rely on their being fresh.
        localToWorld_ = parent_->LocalToWorld() * localToWorld_;
        worldRotation_ = parent_->worldRotation_ * worldRotation_;
        worldScale_ *= parent_->worldScale_;
    }
    stale_ = false;
}

std::uint32_t Transform::Version() const {
    // A move is numbered only on the transform where it began, so the ancestors are searched as
    // well: own move 5 below a parent's move 9 gives 9. The result is cut to 32 bits and can wrap,
    // so compare versions for equality, not order.
    std::uint64_t latest = movedAt_;
    for (const Transform* above = parent_; above; above = above->parent_) latest = std::max(latest, above->movedAt_);
    return std::uint32_t(latest);
}

void Transform::Moved(const Transform& origin) {
    if (&origin == this) movedAt_ = ++moves;
    stale_ = true;
    // A car body moves two or three times a frame, and each time its driver, wheels and lamps would be walked again.
    // A child that is stale already has only stale descendants, so unless one of them listens there is nothing to do.
    // By index, as a listener may add children.
    for (std::size_t i = 0; i < children_.size(); ++i)
        if (Transform& child = *children_[i]; !child.stale_ || !child.quiet_) child.Moved(origin);
    // The answer replaces watched_, so once it is false this object is not asked again until
    // something sets the flag.
    if (watched_) watched_ = detail::Lifecycle::NotifyMoved(object(), origin);
    // Asked only now, as a listener may have started others listening anywhere below.
    quiet_ = !watched_ && std::ranges::all_of(children_, &Transform::quiet_);
}

void Transform::MayBeHeard() {
    // Can stop at the first ancestor that is not quiet, because those above it are not quiet
    // either. A quiet mark left above a listener would let Moved skip it.
    for (Transform* at = this; at && at->quiet_; at = at->parent_) at->quiet_ = false;
}

}  // namespace engine
