/*
 * Puts scene loads off to one point in the frame. Load and LoadAsync check the index and queue a
 * Request; RunSceneLoads later takes the queue and calls Open, which for a single load first
 * clears the old scenes, then runs the builder and fires OnLoaded. The functions share one Stage
 * without a lock, so they belong on a single thread.
 */
#include "engine/core/Scene.h"

#include <stdexcept>

#include "engine/core/Lifecycle.h"
#include "engine/core/Scheduler.h"

namespace engine {
namespace {

using detail::Lifecycle;

constexpr float kHeldProgress = 0.9f;

struct Request {
    int index;
    LoadMode mode;
    std::shared_ptr<SceneLoad> status;  ///< only an asynchronous load has one
};

struct Stage {
    std::vector<std::string> names;
    std::vector<std::function<void()>> builders;
    std::vector<Request> requests;
    Scene persistent{"Persistent", -1};
    std::vector<std::unique_ptr<Scene>> loaded;  ///< the active one first
    // Set while a builder runs, so that new roots join that scene even when an additive load
    // leaves another one active.
    Scene* underConstruction = nullptr;

    Stage() { loaded.push_back(std::make_unique<Scene>("", -1)); }
};

// Made on first use and never freed, so no scene is torn down by static destruction at exit.
Stage& TheStage() {
    static Stage& stage = *new Stage;
    return stage;
}

bool DoomRoots(const Scene& scene) {
    for (Transform* root : scene.Roots()) Destroy(root->object());
    return !scene.Roots().empty();
}

/// Repeats, because destruction hooks may leave new objects behind.
void DestroyObjects(bool persistentToo) {
    Stage& stage = TheStage();
    // DestroyDoomed is the loop's step and so follows each round. With one root and no new objects
    // there are two rounds: the first dooms and destroys it, the second finds nothing and ends the
    // loop.
    for (bool any = true; any; Lifecycle::DestroyDoomed()) {
        any = persistentToo && DoomRoots(stage.persistent);
        for (const auto& scene : stage.loaded) any |= DoomRoots(*scene);
    }
}

void Open(int index, LoadMode mode) {
    Stage& stage = TheStage();
    if (mode == LoadMode::Single) {
        DestroyObjects(false);
        // The objects go first, because roots hold a plain pointer to their Scene.
        stage.loaded.clear();
    }
    // After the clear this scene is at the front and so becomes the active one; an additive load
    // puts it at the back. The unique_ptr keeps the reference good if the vector grows.
    Scene& scene = *stage.loaded.emplace_back(std::make_unique<Scene>(stage.names[index], index));
    Assemble([&] {
        stage.underConstruction = &scene;
        Faults::Guard("building " + scene.Name(), scene, stage.builders[index]);
        stage.underConstruction = nullptr;
    });
    Scenes::OnLoaded(scene, mode);
}

int RequireIndex(std::string_view name) {
    const int index = Scenes::IndexOf(name);
    if (index < 0) throw std::runtime_error("no scene named \"" + std::string(name) + "\"");
    return index;
}

void Enqueue(Request request) {
    // Checked at the call, so the caller gets the exception. Names are never removed, so a queued
    // index stays valid.
    if (request.index < 0 || request.index >= std::ssize(TheStage().names))
        throw std::runtime_error("no scene with index " + std::to_string(request.index));
    TheStage().requests.push_back(std::move(request));
}

}  // namespace

constinit Signal<Scene&, LoadMode> Scenes::OnLoaded;

void Scenes::Register(std::string name, std::function<void()> build) {
    Stage& stage = TheStage();
    // A known name keeps its index, so indices already handed out or queued still mean the same
    // scene.
    if (const int index = IndexOf(name); index >= 0) {
        stage.builders[index] = std::move(build);
        return;
    }
    stage.names.push_back(std::move(name));
    stage.builders.push_back(std::move(build));
}

int Scenes::IndexOf(std::string_view name) {
    const auto found = std::ranges::find(Names(), name);
    return found == Names().end() ? -1 : int(found - Names().begin());
}

const std::vector<std::string>& Scenes::Names() {
    return TheStage().names;
}

void Scenes::Load(std::string_view name, LoadMode mode) {
    Load(RequireIndex(name), mode);
}

void Scenes::Load(int index, LoadMode mode) {
    Enqueue({index, mode});
}

std::shared_ptr<SceneLoad> Scenes::LoadAsync(std::string_view name, LoadMode mode) {
    return LoadAsync(RequireIndex(name), mode);
}

std::shared_ptr<SceneLoad> Scenes::LoadAsync(int index, LoadMode mode) {
    auto status = std::make_shared<SceneLoad>();
    Enqueue({index, mode, status});
    return status;
}

Scene& Scenes::Active() {
    return *TheStage().loaded.front();
}

void Scenes::MakePersistent(SceneObject& object) {
    Lifecycle::Reparent(object.transform().Root(), nullptr, TheStage().persistent);
}

void Scenes::Visit(Inactive inactive, const std::function<bool(SceneObject&)>& visit) {
    // A copy, so that `visit` may add or move roots during the walk.
    std::vector<Transform*> roots = TheStage().persistent.Roots();
    for (const auto& scene : TheStage().loaded) roots.insert(roots.end(), scene->Roots().begin(), scene->Roots().end());
    for (const Transform* root : roots) {
        const SceneObject& object = root->object();
        // SceneObject::Visit does not test the object it starts on, so a switched-off root has to
        // be skipped here.
        if ((object.ActiveSelf() || inactive == Inactive::Include) && !object.Visit(inactive, visit)) return;
    }
}

Ref<SceneObject> Scenes::FindByName(std::string_view name) {
    Ref<SceneObject> found;
    Visit(Inactive::Skip, [&](SceneObject& object) {
        if (object.Name() == name) found = object;
        return !found;
    });
    return found;
}

std::vector<Ref<SceneObject>> Scenes::FindAllByTag(std::string_view tag) {
    std::vector<Ref<SceneObject>> found;
    Visit(Inactive::Skip, [&](SceneObject& object) {
        if (object.Tag() == tag) found.emplace_back(object);
        return true;
    });
    return found;
}

Scene& detail::SceneForNewRoots() {
    return TheStage().underConstruction ? *TheStage().underConstruction : Scenes::Active();
}

void detail::RunSceneLoads() {
    // The queue is emptied first: loads asked for by a builder or handler, and requests put back
    // below, wait for the next call.
    for (const Request& request : std::exchange(TheStage().requests, {})) {
        SceneLoad* status = request.status.get();
        // A new status has progress 0, so its first pass raises it to 0.9 and holds the load even
        // if activation is allowed. The next pass sees 0.9 and opens the scene unless
        // allowActivation is false. A plain load has no status and opens at once.
        if (status && (std::exchange(status->progress, kHeldProgress) < kHeldProgress || !status->allowActivation)) {
            TheStage().requests.push_back(request);
            continue;
        }
        Open(request.index, request.mode);
        if (status) *status = {.progress = 1.f, .done = true};
    }
}

void detail::UnloadAllScenes() {
    DestroyObjects(true);
    // Comes last, to drop loads requested by destruction hooks as well.
    TheStage().requests.clear();
}

}  // namespace engine
