/*
 * Gives scene objects their public operations, handing creation, activation, attachment,
 * destruction and cloning to Lifecycle. The tree walks are done here: Visit serves
 * SetLayerRecursively and the searches in the header, while a delayed Destroy waits in a routine.
 */
#include "engine/core/SceneObject.h"

#include "engine/core/Lifecycle.h"

namespace engine {
namespace {

using detail::Lifecycle;

Routine DestroyLater(Ref<SceneObject> object, float seconds) {
    co_await Seconds(seconds);
    Destroy(object);
}

}  // namespace

SceneObject& SceneObject::Create(std::string name, Ref<Transform> parent) {
    return Lifecycle::Create(std::move(name), parent.Get());
}

SceneObject& SceneObject::AddChild(std::string name, Vec3 localPosition, Quat localRotation) {
    SceneObject& child = Create(std::move(name), transform_);
    child.transform_.SetLocalPose(localPosition, localRotation);
    return child;
}

std::string SceneObject::Path() const {
    const Ref<Transform> parent = transform_.Parent();
    // Recurses up to the root, so C under B under the root A gives "A/B/C".
    return parent ? parent->object().Path() + '/' + name_ : name_;
}

void SceneObject::SetLayer(int layer) {
    // The exchange yields the old layer, so setting the same one again notifies nobody.
    if (std::exchange(layer_, layer) != layer) Lifecycle::NotifyLayerChanged(*this);
}

void SceneObject::SetLayerRecursively(int layer) {
    Visit(Inactive::Include, [layer](SceneObject& object) { return object.SetLayer(layer), true; });
}

Scene& SceneObject::OwningScene() const {
    // Looked up through the root, since a child's own scene_ is null.
    return *transform_.Root().object().scene_;
}

void SceneObject::SetActive(bool active) {
    Lifecycle::SetActive(*this, active);
}

bool SceneObject::Visit(Inactive inactive, const std::function<bool(SceneObject&)>& visit) const {
    if (!visit(transform_.object())) return false;
    // Goes by index and reads the count each time, so `visit` may add children, and those added at
    // the end are reached too. A false from any depth ends the whole walk.
    for (int i = 0; i < transform_.ChildCount(); ++i) {
        const SceneObject& child = transform_.Child(i).object();
        if ((child.activeSelf_ || inactive == Inactive::Include) && !child.Visit(inactive, visit)) return false;
    }
    return true;
}

Component& SceneObject::Attach(std::unique_ptr<Component> component, Component* (*copy)(const Component&)) {
    return Lifecycle::Attach(*this, std::move(component), copy);
}

void Destroy(Ref<SceneObject> object) {
    if (object) Lifecycle::Doom(*object);
}

void Destroy(Ref<Component> component) {
    if (component) Lifecycle::Doom(*component);
}

void Destroy(Ref<SceneObject> object, float seconds) {
    // The object owns the routine, so if it is destroyed earlier, the wait ends with it.
    StartRoutine(object, DestroyLater(object, seconds));
}

void Assemble(const std::function<void()>& build) {
    Lifecycle::Assemble(build);
}

SceneObject& Clone(const SceneObject& original, Ref<Transform> parent) {
    return Lifecycle::Clone(original, parent.Get());
}

}  // namespace engine
