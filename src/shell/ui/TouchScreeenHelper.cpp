/*
 * Copies the number of touches into static fields every frame, so that they can be read without a
 * reference to the component.
 */
#include "shell/ui/TouchScreeenHelper.h"

#include <stdexcept>

#include "engine/platform/Device.h"

namespace KorvelStudios {

using namespace engine;

Touch TouchScreeenHelper::GetTouch(int touchId) {
    // `touchId` is a position among the current touches: with two fingers down, 0 and 1 are
    // accepted.
    if (touchId < 0 || touchId >= Input::TouchCount()) throw std::out_of_range("no such touch");
    return Input::Touches()[std::size_t(touchId)];
}

void TouchScreeenHelper::OnCreate() {
    IsMobile = Device::IsMobile();
    TouchCount = 0;
}

void TouchScreeenHelper::Update() {
    TouchCount = Input::TouchCount();
    IsTouch = TouchCount > 0;
}

}  // namespace KorvelStudios
