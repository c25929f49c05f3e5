#pragma once

#include "engine/core/Faults.h"
#include "engine/core/Lifecycle.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine::detail {

/// Calls `hook(Component&)`, which sends `notice`, on every component of the object, enabled or not.
template <class Hook>
void Notify(const SceneObject& object, Notice notice, const Hook& hook) {
    // A static street of hundreds of colliders is touched by every car that scrapes it.
    if (!Lifecycle::MayHear(object, notice)) return;
    bool deaf = true;
    for (std::size_t i = 0; i < object.Components().size(); ++i) {
        Component& component = *object.Components()[i];
        Faults::Guard("a physics notice", component, [&] { hook(component); });
        deaf = deaf && Lifecycle::LetGoBy(component, notice);
    }
    if (deaf) Lifecycle::PassOver(object, notice);
}

/// One side of a contact or an overlap.
struct Party {
    Ref<Collider> collider;
    Ref<Rigidbody> body;

    /// Tells the collider's object and the body's, as far as they still exist.
    template <class Hook>
    void Notify(Notice notice, const Hook& hook) const {
        const SceneObject* own = collider ? &collider->object() : nullptr;
        if (own) detail::Notify(*own, notice, hook);
        if (body && &body->object() != own) detail::Notify(body->object(), notice, hook);
    }
};

}  // namespace engine::detail
