#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Events.h"

namespace KorvelStudios {

/// Tells a click from a hold. Holding counts game time, and the release after a hold still clicks.
class UIButtonHold : public engine::Component,
                     public engine::ui::IPointerClickHandler,
                     public engine::ui::IPointerDownHandler,
                     public engine::ui::IPointerUpHandler {
public:
    float holdDuration = -1;  ///< seconds; 0 or less means half a second
    engine::Signal<> onClick, onHold;
    bool pressing = false;

    void OnPointerDown(const engine::ui::PointerEvent& event) override;
    void OnPointerUp(const engine::ui::PointerEvent& event) override;
    void OnPointerClick(const engine::ui::PointerEvent& event) override;

private:
    engine::Routine CheckHold();
    void Release();

    engine::RoutineHandle check_;
};

}  // namespace KorvelStudios
