/*
 * Moves the icon and derives the input from its offset; on each axis, an offset of up to DeadZone
 * reads as zero.
 */
#include "vehicle/demo/MobileStickUI.h"

#include "engine/ui/Image.h"

namespace Vantor {

using namespace engine;

void MobileStickUI::MoveTo(Vec2 position) {
    stickPos_ = position;
    inputValue_ =
        Vec2(MoveTowards(position.x, 0.f, DeadZone), MoveTowards(position.y, 0.f, DeadZone)) / (MaxRadius + DeadZone);
    StickIcon->rect().SetAnchoredPosition(position);
}

void MobileStickUI::Release() {
    if (std::exchange(pressed_, false)) MoveTo({});
}

}  // namespace Vantor
