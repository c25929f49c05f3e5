#pragma once

#include "engine/core/SceneObject.h"
#include "engine/core/Signal.h"
#include "engine/ui/Events.h"
#include "engine/ui/Forward.h"

namespace KorvelStudios {

/// What the two kinds of on-screen stick share: an area, a knob in it, and how a deflection becomes the output.
class UIVirtualStick : public engine::Component,
                       public engine::ui::IPointerDownHandler,
                       public engine::ui::IDragHandler,
                       public engine::ui::IPointerUpHandler {
public:
    engine::Ref<engine::ui::RectTransform> containerRect, handleRect;
    float magnitudeMultiplier = 1.f;
    bool invertXOutputValue = false, invertYOutputValue = false;

    bool UsesDragThreshold() const override { return false; }

protected:
    engine::Vec2 Output(engine::Vec2 deflection) const;
};

/// A stick with a fixed centre.
class UIVirtualJoystick : public UIVirtualStick {
public:
    float joystickRange = 50.f;  ///< the knob's travel, in the area's units
    engine::Signal<engine::Vec2> joystickOutputEvent;

    void OnPointerDown(const engine::ui::PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const engine::ui::PointerEvent& event) override;
    void OnPointerUp(const engine::ui::PointerEvent&) override;

private:
    void Start() override;
};

/// Gives the direction from where the finger came down to where it is.
class UIVirtualTouchZone : public UIVirtualStick {
public:
    engine::Signal<engine::Vec2> touchZoneOutputEvent;

    void OnPointerDown(const engine::ui::PointerEvent& event) override;
    void OnDrag(const engine::ui::PointerEvent& event) override;
    void OnPointerUp(const engine::ui::PointerEvent&) override;

private:
    void Start() override;

    engine::Vec2 pointerDownPosition_{0.f};
};

}  // namespace KorvelStudios
