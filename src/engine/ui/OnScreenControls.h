#pragma once

#include <string>

#include "engine/ui/Events.h"
#include "engine/ui/RectTransform.h"

/// Widgets that publish to OnScreenInput. Each needs a graphic that stops the pointer, such as a HitArea.
namespace engine::ui {

/// Dragging across it moves two axes by the distance covered in each frame.
class AxisPad final : public Element, public IDragHandler {
public:
    AxisPad(std::string xAxis, std::string yAxis, float sensitivity = 1.f)
        : xAxis(std::move(xAxis)), yAxis(std::move(yAxis)), sensitivity(sensitivity) {}

    std::string xAxis, yAxis;
    float sensitivity;  ///< for each canvas unit

    void OnDrag(const PointerEvent& event) override;
    bool UsesDragThreshold() const override { return false; }
};

/// Holds two axes at -1..1 by how far the pointer is from its centre.
class AxisStick final : public Element, public IPointerDownHandler, public IDragHandler, public IPointerUpHandler {
public:
    AxisStick(std::string xAxis, std::string yAxis) : xAxis(std::move(xAxis)), yAxis(std::move(yAxis)) {}

    std::string xAxis, yAxis;
    float radius = 60.f;      ///< canvas units to full deflection
    Ref<RectTransform> knob;  ///< an optional centred child that follows the pointer

    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent&) override { Deflect({}); }
    bool UsesDragThreshold() const override { return false; }

private:
    void OnDisable() override;
    void Deflect(Vec2 offset);
};

}  // namespace engine::ui
