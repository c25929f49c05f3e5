#pragma once

#include "characters/walker/InitializeCharacter.h"
#include "engine/ui/Forward.h"

namespace KorvelStudios {

class CharacterEnterExitVehicleManager;

/// The on-foot controls, with a button to get into the vehicle that the walker faces.
class CharacterUI : public InitializeCharacter {
public:
    static inline engine::Ref<CharacterUI> Instance;  ///< the panel bound last
    static inline bool isHideUI = false;

    engine::Ref<engine::SceneObject> mobileControls;
    engine::Ref<engine::SceneObject> mobileEnterVehicleButton;
    engine::Ref<engine::SceneObject> enterKeyHint;  ///< optional: the key bar's hint, shown with the button
    engine::Ref<engine::ui::CanvasGroup> canvasGroup;

    static void Fade(bool value, float duration);
    /// Remembered for a panel that is bound later.
    static void Hide();
    static void UnHide();

    bool Initialize(engine::Ref<PlayerCharacter> character) override;
    void Uninitialize() override;

private:
    void Update() override;
    static void SetHidden(bool hidden);

    engine::Ref<CharacterEnterExitVehicleManager> enterExit_;
};

}  // namespace KorvelStudios
