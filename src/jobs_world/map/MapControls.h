#pragma once

#include "engine/ui/Events.h"

namespace KorvelStudios {

/// On the map's picture, which fills the screen: a tap that is no drag drops the marker.
class MapMarkerButton final : public engine::Component,
                              public engine::ui::IPointerDownHandler,
                              public engine::ui::IPointerUpHandler,
                              public engine::ui::IDragHandler {
public:
    void OnPointerDown(const engine::ui::PointerEvent& event) override;
    void OnDrag(const engine::ui::PointerEvent&) override { hasDrag_ = true; }
    void OnPointerUp(const engine::ui::PointerEvent& event) override;

private:
    double lastTime_ = 0.;
    bool hasDrag_ = false;
};

/// Beside it: feeds the map's axes from dragging, the wheel, the keys and the gamepad.
class MapPad final : public engine::Component, public engine::ui::IDragHandler, public engine::ui::IScrollHandler {
public:
    /// The map follows the finger exactly, at any zoom.
    void OnDrag(const engine::ui::PointerEvent& event) override;
    void OnScroll(const engine::ui::PointerEvent& event) override;

private:
    /// Ahead of the screen that reads the axes.
    int ExecutionOrder() const override { return -1; }
    void Update() override;
};

/// Zooms the map for as long as it is held.
class MapZoomButton final : public engine::Component,
                            public engine::ui::IPointerDownHandler,
                            public engine::ui::IPointerUpHandler {
public:
    /// 1 zooms in, -1 out.
    explicit MapZoomButton(float direction) : direction_(direction) {}

    void OnPointerDown(const engine::ui::PointerEvent& event) override;
    void OnPointerUp(const engine::ui::PointerEvent&) override { OnDisable(); }

private:
    void OnDisable() override;

    float direction_;
};

}  // namespace KorvelStudios
