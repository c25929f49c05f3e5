#pragma once

#include "engine/core/SceneObject.h"
#include "engine/ui/Forward.h"

namespace KorvelStudios {
class CharacterEnterExitVehicleManager;
}

namespace KorvelStudios::Character {

/// The first-person walker's controls. Its enter button follows the other walker's plug-in, and stays hidden without
/// it.
class CharacterUI : public engine::Component {
public:
    static inline engine::Ref<CharacterUI> Instance;

    engine::Ref<engine::SceneObject> enterCarButton;

    static void Fade(bool value, float duration);
    void Hide();
    void UnHide();

private:
    void OnCreate() override;
    void Update() override;

    engine::Ref<engine::ui::CanvasGroup> canvasGroup_;
    engine::Ref<CharacterEnterExitVehicleManager> enterExit_;
};

}  // namespace KorvelStudios::Character
