#pragma once

#include "engine/ui/Events.h"
#include "engine/ui/Forward.h"

/// Read-outs and switches for test scenes.
namespace Vantor {

/// A click switches the frame cap between 60 and 30.
class TargetFrameSwitch final : public engine::Component, public engine::ui::IPointerClickHandler {
public:
    engine::Ref<engine::ui::Text> CurrentFpsText;

    void OnPointerClick(const engine::ui::PointerEvent&) override;

private:
    void Start() override { Show(); }
    void Show();
};

/// A click goes to the next quality level, which is remembered.
class QualitySwitch final : public engine::Component, public engine::ui::IPointerClickHandler {
public:
    engine::Ref<engine::ui::Text> CurrentFpsText;

    static int QualityIndex();
    void OnPointerClick(const engine::ui::PointerEvent&) override;

private:
    void Start() override { Apply(); }
    void Apply();
};

/// Shows the frame rate in the label on its object.
class FPSCounter final : public engine::Component {
public:
    float UpdateTime = 0.3f;  ///< seconds

private:
    void Start() override;
    void LateUpdate() override;

    engine::Ref<engine::ui::Text> text_;
    int fpsCount_ = 0;
    float timer_ = 0.f;
};

}  // namespace Vantor
