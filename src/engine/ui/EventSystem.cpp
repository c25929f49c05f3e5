/*
 * Answers what lies under a pointer and which widgets can be seen, both from the Stage's nodes.
 * The pointer queries go through HitTest, while ListVisibleWidgets walks the nodes and applies
 * group opacity and masks itself.
 */
#include "engine/ui/EventSystem.h"

#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Stage.h"
#include "engine/ui/Text.h"

namespace engine::ui {

Ref<SceneObject> EventSystem::HitTest(Vec2 screenPoint) {
    const auto& nodes = Stage::Nodes();
    const int index = Stage::Hit(screenPoint);
    return index < 0 ? nullptr : &nodes[index].rect->object();
}

bool EventSystem::IsPointerOverUi() {
    // A mouse that stands for a finger is left to the touches below, and a locked cursor points at
    // nothing.
    if (!Input::MouseIsFinger() && !Input::CursorLocked() && HitTest(Input::MousePosition())) return true;
    return std::ranges::any_of(Input::Touches(), [](const Touch& touch) { return bool(HitTest(touch.position)); });
}

bool EventSystem::IsPointerOverUi(int fingerId) {
    const auto touches = Input::Touches();
    const auto touch = std::ranges::find(touches, fingerId, &Touch::fingerId);
    // A finger that is no longer down counts as not over the UI.
    return touch != touches.end() && HitTest(touch->position);
}

std::vector<VisibleWidget> ListVisibleWidgets() {
    constexpr float kFaint = 0.05f;
    const Rect screen = Rect::Between({}, Screen::Size());
    const auto& nodes = Stage::Nodes();
    std::vector<VisibleWidget> widgets;
    for (int index = 0; index < int(nodes.size()); ++index) {
        const Stage::Node& node = nodes[index];
        SceneObject& object = node.rect->object();
        const float alpha = Stage::GroupAlpha(index);
        const bool control =
            object.Get<IPointerDownHandler>() || object.Get<IPointerClickHandler>() || object.Get<IDragHandler>();
        // Opacities multiply: a graphic at 0.2 in a group at 0.2 comes to 0.04 and is not drawn. A
        // HitArea never counts as drawn, but may still be listed as a control.
        const bool drawn =
            node.graphic && !dynamic_cast<HitArea*>(node.graphic) && node.graphic->Alpha() * alpha >= kFaint;
        // A faint group hides its controls too, whereas a control whose own graphic is faint stays
        // listed.
        if (alpha < kFaint || (!control && !drawn)) continue;

        // Tested after masking, so that a widget scrolled out of its mask is left out.
        const Rect area = Stage::Masked(index, node.rect->ScreenRect());
        if (area.width <= 0.f || area.height <= 0.f || !area.Overlaps(screen)) continue;
        const auto* text = dynamic_cast<const Text*>(node.graphic);
        widgets.push_back({object, object.Path(), text ? text->PlainText() : "", area, control});
    }
    return widgets;
}

}  // namespace engine::ui
