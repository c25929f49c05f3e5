/*
 * Turns pointer events into two signals: the held state, sent as true on press and false on
 * release, and a separate click that carries no value.
 */
#pragma once

#include "engine/core/SceneObject.h"
#include "engine/core/Signal.h"
#include "engine/ui/Events.h"

namespace KorvelStudios {

/// An on-screen button that reports being held as well as being clicked.
class UIVirtualButton : public engine::Component,
                        public engine::ui::IPointerDownHandler,
                        public engine::ui::IPointerUpHandler,
                        public engine::ui::IPointerClickHandler {
public:
    engine::Signal<bool> buttonStateOutputEvent;
    engine::Signal<> buttonClickOutputEvent;

    void OutputButtonClickEvent() { buttonClickOutputEvent(); }

    // Sent once per change, not once per frame, so a listener has to remember the last value.
    void OnPointerDown(const engine::ui::PointerEvent&) override { buttonStateOutputEvent(true); }
    void OnPointerUp(const engine::ui::PointerEvent&) override { buttonStateOutputEvent(false); }
    void OnPointerClick(const engine::ui::PointerEvent&) override { OutputButtonClickEvent(); }
};

}  // namespace KorvelStudios
