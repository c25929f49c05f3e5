/*
 * A press starts a routine that adds up frame times and fires onHold once the limit is passed; a
 * release or a click stops it.
 */
#include "shell/ui/UIButtonHold.h"

namespace KorvelStudios {

using namespace engine;

void UIButtonHold::OnPointerDown(const ui::PointerEvent&) {
    pressing = true;
    // Otherwise a second press without a release would leave two checks counting.
    check_.Stop();
    check_ = Run(CheckHold());
}

void UIButtonHold::OnPointerUp(const ui::PointerEvent&) {
    Release();
}

void UIButtonHold::OnPointerClick(const ui::PointerEvent&) {
    onClick();
    Release();
}

void UIButtonHold::Release() {
    pressing = false;
    check_.Stop();
}

Routine UIButtonHold::CheckHold() {
    const float duration = holdDuration > 0.f ? holdDuration : 0.5f;
    for (float elapsed = 0.f; pressing;) {
        elapsed += Time::Delta();
        if (elapsed > duration) {
            onHold();
            // Ends the loop, so one press gives at most one onHold.
            pressing = false;
        }
        co_await NextFrame();
    }
}

}  // namespace KorvelStudios
