#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Signal.h"

namespace engine {

/// A loaded set of objects. As an Owner it stands for "until the next scene switch".
class Scene final : public Tracked {
public:
    Scene(std::string name, int index) : name_(std::move(name)), index_(index) {}

    const std::string& Name() const { return name_; }
    /// Its place among the registered scenes; -1 for the start-up and the persistent scene.
    int Index() const { return index_; }
    const std::vector<Transform*>& Roots() const { return roots_; }

private:
    friend class detail::Lifecycle;

    std::string name_;
    int index_;
    std::vector<Transform*> roots_;
};

enum class LoadMode { Single, Additive };

/// An asynchronous load in progress.
struct SceneLoad {
    /// While false, progress stops at 0.9 and the current scene stays.
    bool allowActivation = true;
    float progress = 0.f;
    bool done = false;
};

namespace Scenes {

/// `build` creates the scene's objects with SceneObject::Create. Scenes are numbered in the order they are registered.
void Register(std::string name, std::function<void()> build);
/// -1 for an unknown name.
int IndexOf(std::string_view name);
const std::vector<std::string>& Names();

/// Loads at the start of the next frame. A single load first destroys every object that is not persistent.
/// An unknown scene throws.
void Load(std::string_view name, LoadMode mode = LoadMode::Single);
void Load(int index, LoadMode mode = LoadMode::Single);
std::shared_ptr<SceneLoad> LoadAsync(std::string_view name, LoadMode mode = LoadMode::Single);
std::shared_ptr<SceneLoad> LoadAsync(int index, LoadMode mode = LoadMode::Single);

/// The scene of the last single load, where new roots go. Before the first load it is an empty, nameless one.
Scene& Active();
/// Lets the object's root, with everything below it, survive scene loads.
void MakePersistent(SceneObject& object);

/// For every load, after the scene's creation hooks and before its first frame.
extern Signal<Scene&, LoadMode> OnLoaded;

/// Calls `visit` on every object of every scene until it returns false. These searches are for set-up and tools.
void Visit(Inactive inactive, const std::function<bool(SceneObject&)>& visit);
Ref<SceneObject> FindByName(std::string_view name);
std::vector<Ref<SceneObject>> FindAllByTag(std::string_view tag);

template <class T>
Ref<T> Find(Inactive inactive = Inactive::Skip) {
    Ref<T> found;
    Visit(inactive, [&](SceneObject& object) { return !(found = object.Get<T>()); });
    return found;
}

template <class T>
std::vector<Ref<T>> FindAll(Inactive inactive = Inactive::Skip) {
    std::vector<Ref<T>> found;
    Visit(inactive, [&](SceneObject& object) {
        for (const Ref<T>& match : object.GetAll<T>()) found.push_back(match);
        return true;
    });
    return found;
}

}  // namespace Scenes

}  // namespace engine
