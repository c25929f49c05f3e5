#pragma once

#include <functional>
#include <string>
#include <vector>

#include "content/ui/Theme.h"
#include "engine/input/Keys.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace content {

using engine::ui::Insets;
using engine::ui::kBottom, engine::ui::kBottomLeft, engine::ui::kBottomRight;
using engine::ui::kCenter, engine::ui::kMiddleLeft, engine::ui::kMiddleRight;
using engine::ui::kFit, engine::ui::kRound;
using engine::ui::kTop, engine::ui::kTopLeft, engine::ui::kTopRight;

struct KeyHint {
    const char* key;
    const char* action;
};

/// A handle for building screens. Nouns add a child and return it; the rest adjust this widget and return it again.
/// It converts to a Ref of any component on it or, failing that, below it, and throws if there is none.
///
///     Widget screen = layer.Modal("tip");
///     auto& tip = screen.Add<TipPanel>();
///     Widget box = screen.Child("panel");
///     box.Label("Gorjeta", Type::Title);
///     tip.amount = box.Label("", Type::Display).Named("amount").Tint(Colors().positive);
///     tip.share = box.SliderRow("share", "Parte do motorista", 0.f, 1.f);
///     Widget buttons = box.Row("buttons");
///     buttons.Button("cancel", "Agora não").Grow().OnClick(tip, &TipPanel::Close);
///     buttons.Button("accept", "Aceitar", Look::Primary, "check").Grow().OnClick(tip, &TipPanel::Accept);
///     screen.OnCancel(tip, &TipPanel::Close).Hidden();
///
/// Everything is as large as its content until it is given a size. A Row or Column (and so a Card or Scroll) places its
/// children, and a Column stretches them to its width; anywhere else a child is centred until it is pinned or filled.
/// Build inside a scene, a template or engine::Assemble. Icons are named as in the Material Design icon font.
class Widget {
public:
    explicit Widget(engine::SceneObject& object);
    /// A new canvas in the scene being built, below the root UI unless the order is above kRootCanvasOrder.
    static Widget Canvas(std::string name, int sortOrder = 0);

    // Frames. Keys and gamepad work the controls inside a Menu, Page or Modal, and no others.

    /// Fills its parent, clear of a phone's notch; draws nothing. For HUDs.
    Widget Hud(std::string name) const;
    /// The same for controls laid over a 3D scene, such as the main menu.
    Widget Menu(std::string name) const;
    /// Covers the screen. Fill Child("body"), a column below the title; Child("header") is the title's row, with a
    /// "close" button when `onClose` is given. With no title there is no header, and room is left for the top bar.
    Widget Page(std::string name, std::string_view title = {}, std::function<void()> onClose = {}) const;
    /// Dims the screen. Fill Child("panel"), a centred card. Both have a canvas group, as UIPanelAnimation needs.
    Widget Modal(std::string name, float width = 560.f) const;

    // Containers

    /// Draws nothing and places nothing.
    Widget Group(std::string name) const;
    Widget Row(std::string name, float spacing = kGap) const;
    Widget Column(std::string name, float spacing = kGap) const;
    /// As many cells in a row as fit, or `columns`; with those, a cell width of kFit shares the grid's.
    Widget Grid(std::string name, engine::Vec2 cellSize, int columns = 0, float spacing = kGap) const;
    /// A padded column on a dark rounded panel that stops the pointer.
    Widget Card(std::string name) const;
    /// A padded column on a lighter plate, for use on a card or page.
    Widget Tile(std::string name) const;
    /// A padded row on a translucent capsule, for a HUD's read-outs.
    Widget Chip(std::string name) const;
    /// Returns the scrolling column (or row), named "content". Its Parent() is the view, which grows to the room it
    /// has.
    Widget Scroll(std::string name, bool horizontal = false) const;
    /// Takes up the spare room of a row or column, or a fixed amount of it.
    Widget Spacer(float size = kFit) const;
    Widget Divider() const;

    // Things to look at

    /// Named "label". It wraps when it is given less width than it needs.
    Widget Label(std::string_view text, Type type = Type::Body) const;
    /// Named "icon". Shows a texture too.
    Widget Icon(engine::ui::Sprite icon, float size = 28.f) const;
    /// A plain plate.
    Widget Panel(std::string name, engine::Color color, float cornerRadius = 0.f) const;
    /// A RawImage.
    Widget Picture(std::string name, std::shared_ptr<engine::Texture> texture = {}) const;
    /// A small capsule with a text; a dot when the text is empty.
    Widget Badge(std::string name, std::string_view text, Look look = Look::Primary) const;
    /// An icon on a tinted disc, to head a dialog or a row.
    Widget Emblem(engine::ui::Sprite icon, engine::Color color, float size = 64.f) const;
    /// An engine::ui::Slider, 0..1, that takes no input.
    Widget ProgressBar(std::string name, engine::Color color = Colors().accent, float height = 10.f) const;
    /// A strip at the foot of a HUD that says what the keys do.
    Widget KeyHints(std::initializer_list<KeyHint> hints) const;
    /// A row with a caption at the left and a value at the right. Returns the value's label.
    Widget Stat(std::string name, std::string_view caption, engine::ui::Sprite icon = {}) const;

    // Controls

    /// A UIButton with the children "icon" (if one is given) and "label".
    Widget Button(std::string name, std::string_view text, Look look = Look::Secondary,
                  engine::ui::Sprite icon = {}) const;
    Widget IconButton(std::string name, engine::ui::Sprite icon, Look look = Look::Secondary) const;
    /// A round, translucent UIButton over the world.
    Widget HudButton(std::string name, engine::ui::Sprite icon, float size = 64.f) const;
    /// A row that is a UIButton and a UIListItem, with "icon", "texts/label" and "texts/description". More children go
    /// to its right end. Hidden(), it is a UIList's row template.
    Widget ListRow(std::string name, engine::ui::Sprite icon = {}, std::string_view label = {},
                   std::string_view description = {}) const;
    /// A UITabGroup: a strip (or a column) to call Tab on. The first tab is the default.
    Widget Tabs(std::string name, bool vertical = false) const;
    /// A UITab, in this widget's group if it is one.
    Widget Tab(std::string name, std::string_view text, engine::ui::Sprite icon = {}) const;
    /// A UISlider.
    Widget Slider(std::string name, float min = 0.f, float max = 1.f) const;
    /// A caption, a UISlider and its value.
    Widget SliderRow(std::string name, std::string_view caption, float min = 0.f, float max = 1.f) const;
    /// A caption and a switch, pressed as a whole. Control is UISwitch, UITab or engine::ui::Toggle.
    template <class Control>
    Widget SwitchRow(std::string name, std::string_view caption, std::string_view hint = {}) const;
    /// An engine::ui::InputField.
    Widget Field(std::string name, std::string_view placeholder = {}, int characterLimit = 0) const;
    Widget Dropdown(std::string name, std::vector<std::string> options) const;

    // Place and size

    /// Puts one point of this widget on the same point of its parent (even a row or column), moved by `offset`; y is
    /// up.
    Widget Pin(engine::Vec2 point, engine::Vec2 offset = {}) const;
    /// Covers its parent (even a row or column).
    Widget Fill(Insets margins = {}) const;
    /// Runs along the kTop, kBottom, kMiddleLeft or kMiddleRight edge of its parent.
    Widget Dock(engine::Vec2 edge, float thickness = kFit, Insets margins = {}) const;
    Widget Size(float width, float height) const;
    Widget Width(float width) const;
    Widget Height(float height) const;
    Widget MinSize(float width, float height) const;
    Widget MaxSize(float width, float height = engine::kInfinity) const;
    /// Takes a share of the spare room in its row or column.
    Widget Grow(float share = 1.f) const;
    /// Of a row, column or grid.
    Widget Padding(Insets padding) const;
    Widget Spacing(float spacing) const;
    /// Where a label's text, or a container's children, sit. Labels in a column follow it.
    Widget Align(engine::Vec2 point) const;
    /// Whether a row gives its children its height, or a column its width.
    Widget Stretch(bool stretch = true) const;

    // Looks

    Widget Named(std::string name) const;
    /// The colour of a label, icon or plate.
    Widget Tint(engine::Color color) const;
    /// Puts a plate behind a container, or changes the one it has.
    Widget Plate(engine::Color color, float cornerRadius = 16.f) const;
    Widget FontSize(float size) const;
    /// Ends a label in an ellipsis rather than wrapping it.
    Widget OneLine() const;
    /// Makes a label or plate stand out from the world behind it.
    Widget Shadow() const;
    /// Cuts its children to its rectangle.
    Widget Clip(float cornerRadius = 0.f) const;
    /// Switches the object off.
    Widget Hidden() const;

    // Behaviour

    /// Makes it a UIButton if it is not one; on a tab it runs when the tab goes on. Not copied by engine::Clone.
    Widget OnClick(std::function<void()> action) const;
    template <class T, class Method>
    Widget OnClick(T& target, Method method) const {
        return OnClick(Bound(target, method));
    }
    /// What Escape or the gamepad's back button does on a Menu, Page or Modal.
    Widget OnCancel(std::function<void()> action) const;
    template <class T, class Method>
    Widget OnCancel(T& target, Method method) const {
        return OnCancel(Bound(target, method));
    }
    /// Makes it a UIButton, with no action yet.
    Widget Pressable() const;
    /// Keys and gamepad start at this control.
    Widget FocusFirst() const;
    /// Lets a key or a gamepad button press this HUD button.
    Widget Shortcut(engine::Key key, std::optional<engine::GamepadButton> button = {}) const;
    /// Names the button's key on it, where there is a keyboard.
    Widget KeyCap(std::string_view key) const;
    /// Stops the pointer anywhere in its rectangle.
    Widget Blocking() const;

    // Reaching in

    engine::SceneObject& object() const { return *object_; }
    engine::ui::RectTransform& rect() const { return engine::ui::RectTransform::Of(*object_); }
    Widget Parent() const;
    /// By a path of names; throws if there is none.
    Widget Child(std::string_view path) const;
    template <class T, class... Args>
    T& Add(Args&&... args) const {
        return object_->Add<T>(std::forward<Args>(args)...);
    }
    /// A CanvasGroup is never looked for below: it is added here if need be.
    template <class T>
    T& As() const {
        if constexpr (std::is_same_v<T, engine::SceneObject>) {
            return *object_;
        } else if constexpr (std::is_same_v<T, engine::Transform>) {
            return object_->transform();
        } else if constexpr (std::is_same_v<T, engine::ui::CanvasGroup>) {
            return object_->GetOrAdd<T>();
        } else {
            const engine::Ref<T> found = object_->GetInChildren<T>(engine::Inactive::Include);
            if (!found) ThrowMissing(typeid(T).name());
            return *found;
        }
    }
    template <class T>
    operator engine::Ref<T>() const {
        return As<T>();
    }

private:
    template <class T, class Method>
    static std::function<void()> Bound(T& target, Method method) {
        return [ref = engine::Ref<T>(target), method] {
            if (ref) std::invoke(method, *ref);
        };
    }
    [[noreturn]] void ThrowMissing(std::string_view what) const;

    engine::SceneObject* object_;
};

}  // namespace content
