#pragma once

#include <functional>
#include <string>

#include "engine/core/SceneObject.h"

namespace engine {

/// A recipe for an object and everything below it. It is a value: components hold templates as settings, and one can be
/// registered as an asset to be found by name.
struct Template {
    std::string name;
    std::function<void(SceneObject& root)> build;

    explicit operator bool() const { return bool(build); }

    /// The hooks of the new components have run when these return, unless an outer assembly holds them back.
    /// Instantiating an empty template throws.
    SceneObject& Instantiate(Ref<Transform> parent = {}) const;
    /// The template is built at its parent's origin, and moved to the world pose before any hook runs.
    SceneObject& Instantiate(Vec3 position, Quat rotation, Ref<Transform> parent = {}) const;
};

}  // namespace engine
