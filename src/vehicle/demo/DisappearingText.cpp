/*
 * Fades a text out and then destroys its object. Further triggers during the fade are ignored, and
 * a DisappearTime of zero destroys it at once.
 */
#include "vehicle/demo/DisappearingText.h"

#include "engine/render/WorldText.h"

namespace Vantor {

using namespace engine;

void DisappearingText::React(DisappearAction happened) {
    if (happened == Action && !fade_.Running()) fade_ = Run(Fade());
}

Routine DisappearingText::Fade() {
    for (float left = DisappearTime; left > 0.f;) {
        left -= Time::Delta();
        Text->tint.a = Clamp01(left / DisappearTime);
        co_await NextFrame();
    }
    Destroy(object());
}

}  // namespace Vantor
