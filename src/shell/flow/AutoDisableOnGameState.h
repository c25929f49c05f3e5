#pragma once

#include "engine/core/SceneObject.h"
#include "shell/flow/GameState.h"

namespace KorvelStudios {

/// Switches its object off when it finds itself in a menu scene, or in the world.
class AutoDisableOnGameState : public engine::Component {
public:
    GameStateType disableOn = GameStateType::None;

private:
    void Start() override {
        const bool unwanted = (disableOn == GameStateType::gameplay && GameState::GameplayState()) ||
                              (disableOn == GameStateType::menu && GameState::MenuState());
        if (unwanted) object().SetActive(false);
    }
};

}  // namespace KorvelStudios
