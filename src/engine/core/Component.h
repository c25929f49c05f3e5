#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {

class Collider;
class SceneObject;
class Transform;
struct Collision;
struct MoverHit;

namespace detail {
class Lifecycle;

/// What physics tells components of, in the order of their bits in a mask.
enum class Notice : std::uint8_t {
    CollisionEnter,
    CollisionStay,
    CollisionExit,
    TriggerEnter,
    TriggerStay,
    TriggerExit,
    JointBreak,
    MoverHit
};
constexpr std::uint8_t BitOf(Notice notice) {
    return std::uint8_t(1u << unsigned(notice));
}
}  // namespace detail

/// A piece of behaviour on a scene object. Include SceneObject.h to use one.
///
/// Override the hooks you need; they are private here because there is nothing to call through to. A per-frame hook
/// that is not overridden costs nothing after its first frame. Components are cloned by their copy constructor, which
/// points Refs into the cloned subtree at the clones.
class Component : public Tracked {
public:
    Component() = default;
    Component(const Component& original) : Tracked(original), enabled_(original.enabled_) {}
    Component& operator=(const Component&) = delete;

    SceneObject& object() const { return *object_; }
    Transform& transform() const { return *transform_; }

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Between OnEnable and OnDisable: enabled, on an object that is active in the hierarchy.
    bool ActiveAndEnabled() const { return live_; }

    /// Runs the routine at once to its first wait. It ends when the object is deactivated (not when the component is
    /// disabled), and does not start on an inactive one.
    RoutineHandle Run(Routine routine);
    void StopAllRoutines();
    /// Calls `action` after `seconds` of game time unless the component is destroyed first. Deactivation does not
    /// cancel it.
    RoutineHandle CallAfter(float seconds, std::function<void()> action);

    /// Within a phase lower orders run first, and equal ones in the order they were enabled.
    virtual int ExecutionOrder() const { return 0; }

    // Sent by physics to the components on the collider's object and on its body's. Once none of an object's
    // components has overridden a notice, the object is no longer told of it until it gets another component.
    virtual void OnCollisionEnter(const Collision&) { LetGoBy(detail::Notice::CollisionEnter); }
    virtual void OnCollisionStay(const Collision&) { LetGoBy(detail::Notice::CollisionStay); }
    virtual void OnCollisionExit(const Collision&) { LetGoBy(detail::Notice::CollisionExit); }
    virtual void OnTriggerEnter(Collider&) { LetGoBy(detail::Notice::TriggerEnter); }
    virtual void OnTriggerStay(Collider&) { LetGoBy(detail::Notice::TriggerStay); }
    virtual void OnTriggerExit(Collider&) { LetGoBy(detail::Notice::TriggerExit); }
    virtual void OnJointBreak(float /*force*/) { LetGoBy(detail::Notice::JointBreak); }
    virtual void OnMoverHit(const MoverHit&) { LetGoBy(detail::Notice::MoverHit); }

private:
    friend class detail::Lifecycle;

    void LetGoBy(detail::Notice notice) { deafTo_ |= detail::BitOf(notice); }

    /// Once, when the object is first active, even if the component is disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first update.
    virtual void Start() {}
    virtual void FixedUpdate() { wants_ &= ~kFixedUpdate; }
    virtual void Update() { wants_ &= ~kUpdate; }
    virtual void LateUpdate() { wants_ &= ~kLateUpdate; }
    virtual void OnDisable() {}
    /// Only if OnCreate ran. Refs to the objects destroyed along with this one still hold.
    virtual void OnDestroy() {}

    /// The world pose changed through a write to `origin`, this transform or an ancestor. Take note; do not write poses
    /// here.
    virtual void OnTransformChanged(const Transform& /*origin*/) { wants_ &= ~kTransformChanged; }
    /// This object or an ancestor got another parent.
    virtual void OnParentChanged() {}
    /// A direct child came, went, changed place among its siblings, or was switched on or off.
    virtual void OnChildrenChanged() {}
    virtual void OnLayerChanged() {}

    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    enum : std::uint8_t { kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4, kTransformChanged = 8 };

    SceneObject* object_ = nullptr;
    Transform* transform_ = nullptr;
    Component* (*copy_)(const Component&) = nullptr;
    std::uint32_t activation_ = 0;  ///< counts enables, so that list entries of an earlier one go stale
    std::uint8_t wants_ = kFixedUpdate | kUpdate | kLateUpdate | kTransformChanged;
    std::uint8_t deafTo_ = 0;  ///< the physics notices that it was sent and did not override
    bool enabled_ = true;
    bool created_ = false;
    bool live_ = false;
    bool started_ = false;
    bool doomed_ = false;
    bool ranRoutines_ = false;
};

}  // namespace engine
