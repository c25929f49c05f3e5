#pragma once

#include "engine/core/SceneObject.h"
#include "engine/ui/Forward.h"

namespace Vantor {

/// A drawer of buttons that slides up and down, and remembers how the player left it.
class MobileButtonsPanel final : public engine::Component {
public:
    float CloseY = 0.f, OpenY = 0.f;  ///< anchored positions
    float OpenCloseSpeed = 1000.f;    ///< canvas units a second
    engine::Ref<engine::ui::Button> OpenButton, CloseButton;

    static bool ButtonsPanelIsOpen();
    static void SetButtonsPanelIsOpen(bool open);

private:
    void Start() override;
    void Update() override;
    void Show(bool open);
    void SetY(float y);

    engine::Ref<engine::ui::RectTransform> rect_;
    float targetY_ = 0.f;
};

}  // namespace Vantor
