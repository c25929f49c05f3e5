// How a widget is placed, styled and bound. What can be added to one is in WidgetContainers.cpp and WidgetControls.cpp.
#include "content/ui/Widget.h"

#include <stdexcept>

#include "engine/platform/Device.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Shortcut.h"
#include "shell/ui/UIButton.h"
#include "shell/ui/UITab.h"

namespace content {

using namespace engine;
using namespace KorvelStudios;

namespace {

// Looks at the direct parent alone, so a layout further up does not count. An object without a
// parent gives false.
template <class Layout>
bool IsChildOf(const SceneObject& object) {
    const Ref<Transform> parent = object.transform().Parent();
    return parent && parent->object().Get<Layout>();
}

}  // namespace

// A Widget is a handle: copies point to the same object, and the const methods still change that
// object. Loading the theme here lets a builder rely on it without an explicit call, and costs
// little after the first time.
Widget::Widget(SceneObject& object) : object_(&object) {
    RegisterTheme();
    ui::RectTransform::Of(object);
}

Widget Widget::Canvas(std::string name, int sortOrder) {
    const Widget canvas(SceneObject::Create(std::move(name)));
    canvas.Add<ui::Canvas>().SetSortOrder(sortOrder);
    return canvas;
}

// The layout is told to ignore the widget first, as a parent row or column would otherwise place
// it itself.
Widget Widget::Pin(Vec2 point, Vec2 offset) const {
    rect().SetIgnoreLayout(true);
    rect().Pin(point, offset);
    return *this;
}

Widget Widget::Fill(Insets margins) const {
    rect().SetIgnoreLayout(true);
    rect().Stretch(margins);
    return *this;
}

// Stretches the widget along an edge and gives it a fixed thickness across it. An edge with x =
// 0.5, such as the top, runs horizontally; any other x is treated as a vertical side. Along the
// edge the size is minus the margins, since it is relative to anchors that span the parent.
Widget Widget::Dock(Vec2 edge, float thickness, Insets margins) const {
    const int along = edge.x == 0.5f ? 0 : 1, across = 1 - along;
    Vec2 min = edge, max = edge, size = -margins.Total();
    min[along] = 0.f;
    max[along] = 1.f;
    size[across] = thickness;
    // For the top edge (0.5, 1) with margins of 10 left, 30 right and 5 at the top, the offset is
    // 10 - 40 * 0.5 = -10 across and -5 down.
    Pin(edge, Vec2(margins.left, margins.bottom) - margins.Total() * edge);
    // Has to follow Pin, which places the widget at a single point, so that the stretched anchors
    // are the ones that last.
    rect().SetAnchors(min, max);
    rect().SetSizeDelta(size);
    return *this;
}

Widget Widget::Size(float width, float height) const {
    return Width(width).Height(height);
}

// In a row, a fixed width also cancels growth, or the row could still widen the widget. So Grow
// has an effect only if it is called after Width. In a column growth is vertical and is left
// alone.
Widget Widget::Width(float width) const {
    rect().SetWidth(width);
    if (width != kFit && IsChildOf<ui::HorizontalLayout>(*object_)) rect().SetGrow(0.f);
    return *this;
}

// The counterpart of Width: here it is a column in which a fixed height cancels growth.
Widget Widget::Height(float height) const {
    rect().SetHeight(height);
    if (height != kFit && IsChildOf<ui::VerticalLayout>(*object_)) rect().SetGrow(0.f);
    return *this;
}

Widget Widget::MinSize(float width, float height) const {
    rect().SetMinSize({width, height});
    return *this;
}

Widget Widget::MaxSize(float width, float height) const {
    rect().SetMaxSize({width, height});
    return *this;
}

Widget Widget::Grow(float share) const {
    rect().SetGrow(share);
    return *this;
}

Widget Widget::Padding(Insets padding) const {
    const Ref<ui::Layout> layout = object_->Get<ui::Layout>();
    if (!layout) ThrowMissing("layout to pad");
    layout->padding = padding;
    // The padding is a plain field, so the layout has to be told that it changed.
    rect().Invalidate();
    return *this;
}

// Does nothing on an object without a row, column or grid, whereas Padding throws there.
Widget Widget::Spacing(float spacing) const {
    if (const auto row = object_->Get<ui::HorizontalLayout>()) row->spacing = spacing;
    if (const auto column = object_->Get<ui::VerticalLayout>()) column->spacing = spacing;
    if (const auto grid = object_->Get<ui::GridLayout>()) grid->spacing = Vec2(spacing);
    rect().Invalidate();
    return *this;
}

// Applies to the text and to the layout alike, if the object has both.
Widget Widget::Align(Vec2 point) const {
    if (const auto text = object_->Get<ui::Text>()) text->SetAlignment(point);
    if (const auto layout = object_->Get<ui::Layout>()) layout->alignment = point;
    rect().Invalidate();
    return *this;
}

// Rows and columns respond to this; a grid does not.
Widget Widget::Stretch(bool stretch) const {
    if (const auto row = object_->Get<ui::HorizontalLayout>()) row->stretch = stretch;
    if (const auto column = object_->Get<ui::VerticalLayout>()) column->stretch = stretch;
    rect().Invalidate();
    return *this;
}

Widget Widget::Named(std::string name) const {
    object_->SetName(std::move(name));
    return *this;
}

Widget Widget::Tint(Color color) const {
    As<ui::Graphic>().SetColor(color);
    return *this;
}

Widget Widget::Plate(Color color, float cornerRadius) const {
    // An object draws one graphic, so the plate takes over from a bare hit area.
    const Ref<ui::HitArea> hitArea = object_->Get<ui::HitArea>();
    // Calling Plate again restyles the same image instead of adding another.
    auto& plate = object_->GetOrAdd<ui::Image>();
    plate.SetColor(color);
    plate.SetCornerRadius(cornerRadius);
    // The hit area was what received the pointer. With it disabled, the image has to take raycasts
    // in its place, or a button would stop reacting.
    if (hitArea) {
        hitArea->SetEnabled(false);
        plate.raycastTarget = true;
    }
    // Points the control at the visible plate, so Plate may be called before or after Pressable.
    if (const auto control = object_->Get<ui::Selectable>()) control->targetGraphic = plate;
    return *this;
}

Widget Widget::FontSize(float size) const {
    As<ui::Text>().SetFontSize(size);
    return *this;
}

Widget Widget::OneLine() const {
    As<ui::Text>().SetOverflow(ui::Overflow::Ellipsis);
    return *this;
}

// A plate takes precedence: an object with an image gets the box shadow, and otherwise it must
// have a text.
Widget Widget::Shadow() const {
    if (const auto plate = object_->Get<ui::Image>()) {
        plate->SetShadow(16.f, kBlack.WithAlpha(0.35f), {0.f, -6.f});
    } else {
        As<ui::Text>().SetShadow(kBlack.WithAlpha(0.6f));
    }
    return *this;
}

Widget Widget::Clip(float cornerRadius) const {
    object_->GetOrAdd<ui::Mask>().cornerRadius = cornerRadius;
    return *this;
}

Widget Widget::Hidden() const {
    object_->SetActive(false);
    return *this;
}

// A tab reports being switched off as well, so the action is run for switching on alone. Anything
// else is turned into a button first.
Widget Widget::OnClick(std::function<void()> action) const {
    if (const auto tab = object_->Get<UITab>()) {
        tab->onValueChanged.Connect(tab, [action = std::move(action)](bool on) {
            if (on) action();
        });
    } else {
        Pressable().As<UIButton>().onClick.Connect(object_, std::move(action));
    }
    return *this;
}

// Adds a focus scope if there is none, so the widget also becomes one that FocusFirst can find
// from inside.
Widget Widget::OnCancel(std::function<void()> action) const {
    object_->GetOrAdd<ui::FocusScope>().onCancel.Connect(object_, std::move(action));
    return *this;
}

Widget Widget::Pressable() const {
    // An existing button is returned untouched, so OnClick does not reset an animation type that
    // was chosen earlier.
    if (object_->Get<UIButton>()) return *this;
    auto& button = Blocking().Add<UIButton>();
    // Null if the object has a bare hit area; a later Plate fills it in.
    button.targetGraphic = object_->Get<ui::Image>();
    button.animationType = ButtonAnimationType::Scale;
    return *this;
}

// A scope has one first control, so the last call within it wins.
Widget Widget::FocusFirst() const {
    const Ref<ui::FocusScope> scope = object_->GetInParent<ui::FocusScope>();
    if (!scope) ThrowMissing("menu, page or modal around it");
    scope->first = As<ui::Selectable>();
    return *this;
}

Widget Widget::Shortcut(Key key, std::optional<GamepadButton> button) const {
    auto& shortcut = Add<ui::Shortcut>();
    shortcut.key = key;
    shortcut.button = button;
    return *this;
}

// Returns the widget itself and not the cap, so a chain goes on with the widget. On mobile no cap
// is added.
Widget Widget::KeyCap(std::string_view key) const {
    if (Device::IsMobile()) return *this;
    const Widget cap = Badge("key", key, Look::Secondary).Height(24.f).Padding({7.f, 0.f}).MinSize(24.f, 0.f);
    cap.As<ui::Image>().SetCornerRadius(6.f);
    // In a layout the cap takes its place among the other children; without one it is pinned to
    // the bottom edge, shifted 12 units down.
    if (!object_->Get<ui::Layout>()) cap.Pin(kBottom, {0.f, -12.f});
    return *this;
}

// Raycasts need a graphic to hit, so an object without one gets a hit area. One that already draws
// keeps its own graphic.
Widget Widget::Blocking() const {
    if (!object_->Get<ui::Graphic>()) Add<ui::HitArea>();
    object_->Get<ui::Graphic>()->raycastTarget = true;
    return *this;
}

// The object must have a parent, so this is not for a canvas at the top of a scene.
Widget Widget::Parent() const {
    return Widget(object_->transform().Parent()->object());
}

// Throws instead of returning an empty handle, so a misspelt name shows up while the screen is
// being built.
Widget Widget::Child(std::string_view path) const {
    const Ref<Transform> child = object_->transform().Find(path);
    if (!child) ThrowMissing(path);
    return Widget(child->object());
}

// A logic_error, because the cause lies in the code of a builder and not in data. The object's
// path in the message tells which widget it was.
void Widget::ThrowMissing(std::string_view what) const {
    throw std::logic_error(fmt::format("the widget {} has no {}", object_->Path(), what));
}

}  // namespace content
