#pragma once

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Signal.h"

namespace KorvelStudios {

/// The persistent scene loader. Game code switches scenes through GameScene::LoadGameScene, which uses it.
class SceneHandler : public engine::Component {
public:
    static inline engine::Ref<SceneHandler> instance;
    static inline engine::Signal<> OnStartLoadScene;
    /// After every load, additive ones included.
    static inline engine::Signal<> OnFinishLoadScene;

    static inline float progress = 0.f;
    /// A load routine is running, its waits included.
    static inline bool isLoadingScene = false;
    /// A load was asked for and no scene has arrived since. Further requests are dropped meanwhile.
    static inline bool loadingScene = false;

    /// Throws for a scene that does not exist.
    static void LoadScene(const std::string& scene_name, bool updateLastScene);
    static void LoadScene(int index, bool updateLastScene);
    static void ReloadScene();
    static void BackScene();

    int current_scene() const { return currentScene_; }
    int last_scene() const { return lastScene_; }

private:
    void OnCreate() override;
    void Begin(engine::Routine load, bool updateLastScene);
    static engine::Routine LoadByName(std::string name);
    static engine::Routine LoadByIndex(int index);

    int currentScene_ = 0;
    int lastScene_ = 0;
};

}  // namespace KorvelStudios
