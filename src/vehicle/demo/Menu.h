#pragma once

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/Forward.h"

namespace Vantor {

/// The menu of the test scenes.
class Menu final : public engine::Component {
public:
    struct ButtonScene {
        engine::Ref<engine::ui::Button> Btn;
        std::string Scene;
    };
    enum class CursorLock { None, Locked };

    std::vector<ButtonScene> ButtonScenes;
    bool CanHideMainMenu = false;  ///< it starts hidden, and Escape shows and hides it
    engine::Ref<engine::SceneObject> MainParent;
    engine::Ref<engine::SceneObject> HelpTextGO;  ///< optional; not shown on a phone
    CursorLock CursorMode = CursorLock::None;     ///< while the menu is hidden
    /// For two players, and so never shown. All three are optional.
    engine::Ref<engine::SceneObject> SplitScreenParent;
    engine::Ref<engine::ui::Dropdown> GamepadPlayer1, GamepadPlayer2;

private:
    void OnCreate() override;
    void Start() override;
    void Update() override;
    void Show(bool shown);
    void OfferGamepads(engine::ui::Dropdown& own, engine::Ref<engine::ui::Dropdown> other, const char* key,
                       int& number);
};

}  // namespace Vantor
