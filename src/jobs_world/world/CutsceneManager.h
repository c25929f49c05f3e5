#pragma once

#include <functional>

#include "engine/core/SceneObject.h"

namespace KorvelStudios::Game::Cutscenes {

struct CutsceneLogic {
    std::function<void()> OnStart, OnFinish;  ///< either may be empty
    bool autoFinish = false;
};

/// Stops the player's car and hides the interface for the length of a cutscene.
class CutsceneManager final : public engine::Component {
public:
    static inline engine::Ref<CutsceneManager> Instance;
    static inline CutsceneLogic currentCutscene;

    /// Does nothing in a scene without a manager.
    static void TriggerCutscene(CutsceneLogic cutscene);
    void StartCutscene();
    void OnFinishCutscene();
    void OnExitCutScene();

private:
    void OnCreate() override;
};

}  // namespace KorvelStudios::Game::Cutscenes
