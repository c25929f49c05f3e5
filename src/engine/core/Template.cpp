/*
 * Turns a recipe into live objects: both forms of Instantiate go through Build, which creates the
 * root, then fills and places it within one assembly.
 */
#include "engine/core/Template.h"

#include <optional>
#include <stdexcept>

namespace engine {
namespace {

SceneObject& Build(const Template& recipe, Ref<Transform> parent, std::optional<Pose> pose) {
    if (!recipe) throw std::logic_error("instantiated an empty template");
    SceneObject& root = SceneObject::Create(recipe.name, parent);
    Assemble([&] {
        try {
            recipe.build(root);
        } catch (...) {
            // Half an object must not come to life.
            root.SetActive(false);
            // Destroy takes effect at the end of the frame, so without the switch-off above the
            // root would stay active until then.
            Destroy(root);
            throw;
        }
        if (pose) root.transform().SetPose(*pose);
    });
    return root;
}

}  // namespace

SceneObject& Template::Instantiate(Ref<Transform> parent) const {
    return Build(*this, parent, std::nullopt);
}

SceneObject& Template::Instantiate(Vec3 position, Quat rotation, Ref<Transform> parent) const {
    return Build(*this, parent, Pose{position, rotation});
}

}  // namespace engine
