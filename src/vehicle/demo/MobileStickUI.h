/*
 * Adds up drag movements into a stick offset that others poll as an input value, until the drag
 * ends or the component is disabled.
 */
#pragma once

#include "engine/ui/Events.h"
#include "engine/ui/Forward.h"

namespace Vantor {

/// A stick that is deflected by dragging anywhere in its area.
class MobileStickUI final : public engine::Component, public engine::ui::IDragHandler {
public:
    engine::Ref<engine::ui::Image> StickIcon;
    float MaxRadius = 200.f, DeadZone = 30.f;  ///< pixels

    engine::Vec2 InputValue() const { return inputValue_; }
    bool IsPressed() const { return pressed_; }

    void OnBeginDrag(const engine::ui::PointerEvent&) override { pressed_ = true; }
    void OnDrag(const engine::ui::PointerEvent& event) override {
        // The clamped offset is what the next movement adds to, so after dragging past the rim the
        // stick answers at once when pulled back.
        MoveTo(engine::ClampLength(stickPos_ + event.delta, MaxRadius));
    }
    void OnEndDrag(const engine::ui::PointerEvent&) override { Release(); }

private:
    // Without this, a stick disabled in mid-drag could stay pressed and deflected.
    void OnDisable() override { Release(); }
    void MoveTo(engine::Vec2 position);
    void Release();

    engine::Vec2 stickPos_, inputValue_;
    bool pressed_ = false;
};

}  // namespace Vantor
