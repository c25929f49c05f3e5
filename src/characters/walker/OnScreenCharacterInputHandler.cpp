/*
 * Answers input queries by action name, adding on-screen controls to the actions of an asset.
 * OnCreate indexes those actions once, and the getters look them up through Find, falling back to
 * the on-screen value alone when no action has the name.
 */
#include "characters/walker/OnScreenCharacterInputHandler.h"

#include "engine/core/Log.h"
#include "engine/input/OnScreenInput.h"

namespace KorvelStudios {

using namespace engine;

void OnScreenCharacterInputHandler::OnCreate() {
    if (!inputActionsAsset) {
        Log::Info("No input actions asset found!");
        return;
    }
    for (InputActionMap& map : *inputActionsAsset) {
        map.SetEnabled(true);
        if (filterByActionMap && map.name != gameplayActionMap) continue;
        // The first action of a name wins, since emplace never replaces one. The pointers lead
        // into the asset's own vectors, which must not be resized afterwards.
        for (const InputAction& action : map.actions) inputActionsDictionary_.emplace(action.name, &action);
    }
}

const InputAction* OnScreenCharacterInputHandler::Find(std::string_view actionName) const {
    const auto found = inputActionsDictionary_.find(actionName);
    return found == inputActionsDictionary_.end() ? nullptr : found->second;
}

bool OnScreenCharacterInputHandler::GetBool(std::string_view actionName) {
    constexpr float kPressPoint = 0.5f;
    if (OnScreenInput::ButtonHeld(actionName)) return true;
    // Pressed as well, or a tap that is over within one slow frame would be lost.
    const InputAction* action = Find(actionName);
    return action && (action->Value() >= kPressPoint || action->Pressed());
}

float OnScreenCharacterInputHandler::GetFloat(std::string_view actionName) {
    const InputAction* action = Find(actionName);
    return OnScreenInput::Axis(actionName) + (action ? action->Value() : 0.f);
}

Vec2 OnScreenCharacterInputHandler::GetVector2(std::string_view actionName) {
    // The two axis names are joined on the first request and kept, so later frames build no
    // strings.
    auto axes = vector2Actions_.find(actionName);
    if (axes == vector2Actions_.end()) {
        const std::string name(actionName);
        axes = vector2Actions_.emplace(name, Vector2Action{name + " X", name + " Y"}).first;
    }
    const Vec2 onScreen = OnScreenInput::Axes(axes->second.x, axes->second.y);
    const InputAction* action = Find(actionName);
    // Clamped per component: 0.8 from a stick and 0.5 on screen give 1, not 1.3.
    return action ? glm::clamp(onScreen + action->Vector(), -1.f, 1.f) : onScreen;
}

}  // namespace KorvelStudios
