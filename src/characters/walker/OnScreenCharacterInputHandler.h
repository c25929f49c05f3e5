#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/InputActions.h"
#include "kits/character/InputHandler.h"

namespace KorvelStudios {

/// Merges the on-screen controls with the keyboard's and gamepad's actions of the same name. A vector action "Camera"
/// goes with the on-screen axes "Camera X" and "Camera Y".
class OnScreenCharacterInputHandler : public kits::InputHandler {
public:
    using ActionsAsset = std::vector<engine::InputActionMap>;

    std::shared_ptr<ActionsAsset> inputActionsAsset;
    std::string gameplayActionMap = "Gameplay";
    bool filterByActionMap = false;

    bool GetBool(std::string_view actionName) override;
    /// The plain sum, not clamped.
    float GetFloat(std::string_view actionName) override;
    engine::Vec2 GetVector2(std::string_view actionName) override;

private:
    struct Vector2Action {
        std::string x, y;
    };

    void OnCreate() override;
    const engine::InputAction* Find(std::string_view actionName) const;

    std::map<std::string, Vector2Action, std::less<>> vector2Actions_;
    std::map<std::string, const engine::InputAction*, std::less<>> inputActionsDictionary_;
};

}  // namespace KorvelStudios
