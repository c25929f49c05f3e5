/*
 * Loads one scene at a time: LoadScene checks the target, and Begin sets the flags and runs a
 * routine that waits, loads and publishes progress. The two flags end apart: loadingScene when a
 * scene arrives, isLoadingScene after the routine's last wait. The loading screen watches the
 * second, so it still covers the first moments of the new scene.
 */
#include "shell/flow/SceneHandler.h"

#include <stdexcept>

#include "engine/core/Scene.h"
#include "shell/Persistent.h"
#include "shell/settings/AutoGraphics.h"

using namespace engine;

namespace KorvelStudios {

namespace {

/// Where the engine's progress stops while activation is held back.
constexpr float kReady = 0.9f;
// Graphics levels up to this one get the longer wait before activation.
constexpr int kStrongestSlowTier = 2;

}  // namespace

void SceneHandler::OnCreate() {
    if (!KeepFirstInstance(instance, *this)) return;
    Scenes::OnLoaded.Connect(this, [this](Scene& scene, LoadMode) {
        currentScene_ = scene.Index();
        loadingScene = false;
        OnFinishLoadScene();
    });
}

void SceneHandler::LoadScene(const std::string& scene_name, bool updateLastScene) {
    // Checked here, or the loading screen would wait for good.
    if (Scenes::IndexOf(scene_name) < 0) throw std::invalid_argument("no scene is named " + scene_name);
    instance->Begin(LoadByName(scene_name), updateLastScene);
}

void SceneHandler::LoadScene(int index, bool updateLastScene) {
    if (index < 0 || index >= int(Scenes::Names().size())) throw std::out_of_range("no scene has that index");
    instance->Begin(LoadByIndex(index), updateLastScene);
}

void SceneHandler::ReloadScene() {
    LoadScene(instance->currentScene_, false);
}

void SceneHandler::BackScene() {
    // lastScene_ stays as it is, so a second call asks for the same scene again.
    LoadScene(instance->lastScene_, false);
}

void SceneHandler::Begin(Routine load, bool updateLastScene) {
    // Returns before anything is touched, so a dropped request leaves progress and lastScene_
    // alone.
    if (loadingScene) return;
    Time::SetScale(1.f);
    progress = 0.f;
    isLoadingScene = true;
    Run(std::move(load));
    loadingScene = true;
    // currentScene_ is still the scene being left, as it changes only when a load finishes.
    if (updateLastScene) lastScene_ = currentScene_;
    OnStartLoadScene();
}

Routine SceneHandler::LoadByName(std::string name) {
    // Gives the backdrop of the loading screen, opaque after 0.3 s, time to cover the old scene.
    co_await RealSeconds(1.f);
    const std::shared_ptr<SceneLoad> load = Scenes::LoadAsync(name);
    load->allowActivation = false;
    while (!load->done) {
        // Stretches the engine's range to a full bar: 0.45 becomes 0.5, and 0.9 becomes 1.
        progress = Clamp01(load->progress / kReady);
        // Testing allowActivation makes the wait happen once. It takes 2 s, or 5 s on the slow
        // tiers.
        if (load->progress >= kReady && !load->allowActivation) {
            co_await RealSeconds(2.f);
            if (AutoGraphics::deviceGraphicLevel <= kStrongestSlowTier) co_await RealSeconds(3.f);
            load->allowActivation = true;
        }
        co_await NextFrame();
    }
    // Keeps isLoadingScene set while the new scene settles; GameScene opens its menu or HUD 0.3 s
    // after its start.
    co_await RealSeconds(1.f);
    progress = 0.f;
    isLoadingScene = false;
}

// Activation is not held back here, so the scene appears as soon as it has loaded, and the last
// wait is shorter.
Routine SceneHandler::LoadByIndex(int index) {
    co_await RealSeconds(1.f);
    const std::shared_ptr<SceneLoad> load = Scenes::LoadAsync(index);
    while (!load->done) {
        progress = Clamp01(load->progress / kReady);
        co_await NextFrame();
    }
    co_await RealSeconds(0.2f);
    progress = 0.f;
    isLoadingScene = false;
}

}  // namespace KorvelStudios
