#include "pilot/Pedals.h"

#include <utility>

#include "engine/input/InputEvents.h"
#include "engine/platform/Device.h"
#include "pilot/Widgets.h"

using namespace engine;

namespace pilot {

Pedals::Pedals() {
    if (Device::IsMobile())
        onScreen_ = {AwaitTarget({"throttle"}), AwaitTarget({"brake"}), AwaitTarget({"left"}), AwaitTarget({"right"})};
}

Pedals::~Pedals() {
    for (int button = 0; button < kCount; ++button) Hold(Button(button), false);
}

void Pedals::Hold(Button button, bool held) {
    constexpr Key kKeys[kCount] = {Key::W, Key::S, Key::A, Key::D};
    if (std::exchange(held_[button], held) == held) return;
    if (onScreen_) {
        (held ? InputEvents::TouchDown : InputEvents::TouchUp)(button, (*onScreen_)[button]);
    } else {
        (held ? InputEvents::KeyDown : InputEvents::KeyUp)(kKeys[button]);
    }
}

void Pedals::Lean(Button positive, Button negative, int amount) {
    // Letting go of one steering button centres the wheel even while the other is down, so never swap in one frame.
    const bool swapping = held_[amount > 0 ? negative : positive];
    Hold(positive, amount > 0 && !swapping);
    Hold(negative, amount < 0 && !swapping);
}

}  // namespace pilot
