#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {

/// Where a scene object is, and its place in the hierarchy. Every object has exactly one.
class Transform final : public Component {
public:
    Vec3 LocalPosition() const { return localPosition_; }
    Quat LocalRotation() const { return localRotation_; }
    Vec3 LocalScale() const { return localScale_; }
    Vec3 LocalEulerAngles() const { return engine::EulerAngles(localRotation_); }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);
    void SetLocalEulerAngles(Vec3 angles) { SetLocalRotation(Euler(angles)); }
    void SetLocalPose(Vec3 position, Quat rotation);

    Vec3 Position() const { return Vec3(LocalToWorld()[3]); }
    Quat Rotation() const { return Refreshed().worldRotation_; }
    /// The product of the scales above; exact unless a turned child hangs below an unevenly scaled parent.
    Vec3 WorldScale() const { return Refreshed().worldScale_; }
    Vec3 EulerAngles() const { return engine::EulerAngles(Rotation()); }
    Pose WorldPose() const { return {Position(), Rotation()}; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEulerAngles(Vec3 angles) { SetRotation(Euler(angles)); }
    void SetPose(Vec3 position, Quat rotation);
    void SetPose(const Pose& pose) { SetPose(pose.position, pose.rotation); }

    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }
    void LookAt(Vec3 point, Vec3 up = kUp) { SetRotation(LookRotation(point - Position(), up)); }
    /// Turns about the object's own axes.
    void Rotate(Vec3 angles) { SetLocalRotation(localRotation_ * Euler(angles)); }
    void RotateAround(Vec3 point, Vec3 axis, float angle);

    const Mat4& LocalToWorld() const { return Refreshed().localToWorld_; }
    Mat4 WorldToLocal() const;
    Vec3 TransformPoint(Vec3 local) const { return MultiplyPoint(LocalToWorld(), local); }
    Vec3 InverseTransformPoint(Vec3 world) const;
    /// Directions ignore scale; vectors do not.
    Vec3 TransformDirection(Vec3 local) const { return Rotation() * local; }
    Vec3 InverseTransformDirection(Vec3 world) const { return Inverse(Rotation()) * world; }
    Vec3 TransformVector(Vec3 local) const { return MultiplyVector(LocalToWorld(), local); }
    Vec3 InverseTransformVector(Vec3 world) const;
    /// Changes whenever the world pose may have, for caches that would rather ask than be told.
    std::uint32_t Version() const;

    Ref<Transform> Parent() const { return parent_; }
    Transform& Root();
    /// An empty parent makes this a root of the scene it is in.
    void SetParent(Ref<Transform> parent, bool keepWorldPose = true);
    /// True for itself too.
    bool IsChildOf(const Transform& ancestor) const;
    /// Copy the list before a loop that adds, moves or re-parents children.
    const std::vector<Transform*>& Children() const { return children_; }
    int ChildCount() const { return int(children_.size()); }
    Transform& Child(int index) const { return *children_.at(index); }
    /// A descendant by its path of names, such as "panel/title", active or not.
    Ref<Transform> Find(std::string_view path) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

private:
    friend class detail::Lifecycle;

    const Transform& Refreshed() const {
        if (stale_) Recompute();
        return *this;
    }
    void Recompute() const;
    void Moved(const Transform& origin);
    /// After something here or below may have started to listen for moves.
    void MayBeHeard();

    Vec3 localPosition_;
    Quat localRotation_;
    Vec3 localScale_ = kOne;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    std::uint64_t movedAt_ = 0;  ///< when this one itself last moved, of all the moves there have been
    bool watched_ = false;       ///< some component here may want OnTransformChanged
    /// Nothing here or below wants OnTransformChanged. False when unsure; while true, so is it for every child.
    bool quiet_ = false;
    /// While true, so is it for every descendant: only reading a transform refreshes it, and that refreshes its
    /// parents first.
    mutable bool stale_ = true;
    mutable Mat4 localToWorld_;
    mutable Quat worldRotation_;
    mutable Vec3 worldScale_;
};

}  // namespace engine
