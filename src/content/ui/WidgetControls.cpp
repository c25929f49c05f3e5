// The controls that can be added to a widget.
#include "content/ui/Widget.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Toggle.h"
#include "shell/ui/UIButton.h"
#include "shell/ui/UIList.h"
#include "shell/ui/UISlider.h"
#include "shell/ui/UISwitch.h"
#include "shell/ui/UITab.h"
#include "shell/ui/UiThemeData.h"

namespace content {

using namespace engine;
using namespace KorvelStudios;

namespace {

// Builds the controls by laying out plates, icons and labels first, then adding the component that
// takes input and giving it Refs to those parts. SettingRow is the common base of the wide rows,
// AddControl makes a widget's own plate the face of its control, and Dress applies a button look.
// TabInk and SwitchKnob run every frame and take their state from the opacity of a plate, so they
// need no call when a tab or switch changes. Parts must exist before the step that looks them up,
// which fixes the order inside the methods.
constexpr float kControlRadius = 14.f;
constexpr float kRowHeight = 64.f;
constexpr Insets kRowPadding{20.f, 4.f};
// Shared by the slider's handle and the switch's knob; the slider's track inset follows from it,
// but the switch's travel and track size are separate numbers to adjust by hand.
constexpr float kKnobSize = 26.f;

/// Turns what is written on a tab dark as its accent plate fades in.
class TabInk : public Component {
public:
    // Read without a check as soon as anything is inked, so it must be set before the first frame.
    Ref<ui::Graphic> plate;
    std::vector<Ref<ui::Graphic>> inked;

private:
    // Alpha 0 gives the plain text colour, 1 the colour for accent plates, and 0.5 the midpoint.
    // The colour is written every frame, so a Tint on a tab's label or icon does not last.
    void LateUpdate() override {
        for (const Ref<ui::Graphic>& graphic : inked)
            graphic->SetColor(Lerp(Colors().text, Colors().onAccent, plate->Alpha()));
    }
};

/// Slides a switch's knob to the side that its lit track says.
class SwitchKnob : public ui::Element {
public:
    Ref<ui::Graphic> litTrack;

private:
    // The distance of the knob's centre from the middle of the track. In a track 58 wide, a knob
    // of 26 reaches 12 + 13 = 25 of the 29 on each side, which leaves a rim of 4. The full 24
    // takes about 0.11 seconds.
    static constexpr float kTravel = 12.f, kSpeed = 220.f;

    // Makes the knob jump to its side when the row is shown again, rather than slide there from an
    // old position.
    void OnEnable() override { settled_ = false; }
    void LateUpdate() override {
        // Serves both ways of showing "on": a lit track that is switched off as an object counts
        // as off, and so does one that is active but at half opacity or less.
        const float target = litTrack->object().ActiveSelf() && litTrack->Alpha() > 0.5f ? kTravel : -kTravel;
        // exchange returns the old flag, so the first frame after enabling has an endless step and
        // the later ones move by time: 4.4 units for a frame of 0.02 seconds.
        const float step = std::exchange(settled_, true) ? kSpeed * Time::RealDelta() : kInfinity;
        rect().SetAnchoredPosition({MoveTowards(rect().AnchoredPosition().x, target, step), 0.f});
    }

    bool settled_ = false;
};

// Finds the icon and label by searching the button's children, so it must be called after they are
// added. A button without one of them leaves that Ref empty.
void Dress(Widget button, Look look) {
    auto& theme = button.Add<SimpleButtonUITheme>();
    theme.primaryTheme = int(look);
    theme.background = button;
    theme.icon = button.object().GetInChildren<ui::Icon>();
    theme.label = button.object().GetInChildren<ui::Text>();
    theme.modText = true;
    theme.Apply();
    if (look == Look::Secondary || look == Look::Glass) theme.background->SetOutline(1.f, kWhite.WithAlpha(0.1f));
    // White leaves the colours of a textured picture as they are, where the theme's colour would
    // tint it.
    if (theme.icon && theme.icon->GetSprite().texture) theme.icon->SetColor(kWhite);
}

/// Makes the widget's plate the face of a new control.
template <class Control>
Control& AddControl(Widget widget) {
    auto& control = widget.Blocking().Add<Control>();
    // Get looks at the widget alone, unlike As, so a plate further in, such as a slider's track,
    // is not taken for the face.
    control.targetGraphic = widget.object().Get<ui::Image>();
    return control;
}

// Padding, MinSize and the like can be called again on the result to replace these defaults, as
// ListRow, SwitchRow and Dropdown do.
Widget SettingRow(Widget parent, std::string name) {
    return parent.Row(std::move(name))
        .Padding(kRowPadding)
        .MinSize(0.f, kRowHeight)
        .Plate(Colors().raised, kControlRadius);
}

void Indicate(UISwitch& control, Widget litTrack) {
    control.OnIndicator = litTrack.Hidden();
}

void Indicate(ui::Toggle& control, Widget litTrack) {
    control.indicator = litTrack.Hidden();
}

// The lit track stays active here, unlike in the two overloads above, because a tab shows its
// state through its graphic; SwitchKnob then goes by the opacity.
void Indicate(UITab& control, Widget litTrack) {
    control.graphic = litTrack;
    control.PlayEffect(true);
}

}  // namespace

Widget Widget::Button(std::string name, std::string_view text, Look look, ui::Sprite icon) const {
    const Widget button = Row(std::move(name), 10.f).Align(kCenter).Padding({20.f, 0.f}).Height(kTouchSize);
    // Pressable adds the UIButton that is looked up below, which would otherwise throw.
    button.Plate(kWhite, kControlRadius).Pressable();
    if (icon) button.Icon(std::move(icon), 26.f);
    const Widget label = button.Label(text).Align(kCenter);
    label.As<ui::Text>().SetOverflow(ui::Overflow::Shrink);
    button.As<UIButton>().label = label;
    Dress(button, look);
    return button;
}

Widget Widget::IconButton(std::string name, ui::Sprite icon, Look look) const {
    const Widget button = Panel(std::move(name), kWhite, kControlRadius).Size(kTouchSize, kTouchSize).Pressable();
    button.Icon(std::move(icon));
    Dress(button, look);
    return button;
}

Widget Widget::HudButton(std::string name, ui::Sprite icon, float size) const {
    const Widget button = IconButton(std::move(name), std::move(icon), Look::Glass).Size(size, size);
    // Half the button's size, rounded to an even number: 64 gives 32, and 50 gives 12.5, then 13,
    // then 26.
    const float iconSize = std::round(size / 4.f) * 2.f;
    button.Child("icon").Size(iconSize, iconSize);
    auto& plate = button.As<ui::Image>();
    plate.SetCornerRadius(kRound);
    plate.SetOutline(2.f, kWhite.WithAlpha(0.3f));
    return button;
}

Widget Widget::ListRow(std::string name, ui::Sprite icon, std::string_view label, std::string_view description) const {
    const Widget row = SettingRow(*this, std::move(name)).Padding({20.f, 12.f}).Pressable();
    row.As<UIButton>().animationType = ButtonAnimationType::OnlySfx;
    // Fill takes the mark out of the row's layout, so it frames the whole row instead of taking a
    // place beside the icon.
    const Widget mark = row.Panel("selected", Colors().accent, kControlRadius).Fill().Hidden();
    mark.As<ui::Image>().SetStroke(2.f);

    auto& item = row.Add<UIListItem>();
    item.selectedMark = mark;
    // The icon and both labels are made even when nothing is given for them, so that the item's
    // Refs are set and a template row can be filled in later.
    item.icon = row.Icon(std::move(icon), 32.f);
    const Widget texts = row.Column("texts", 0.f).Grow();
    item.label = texts.Label(label, Type::Strong).OneLine();
    item.description = texts.Label(description, Type::Caption).Named("description");
    // Turned off only for a row that has a label and no description. With both empty it stays on,
    // as a template's texts are still to come.
    item.description->SetEnabled(!description.empty() || label.empty());
    return row;
}

Widget Widget::Tabs(std::string name, bool vertical) const {
    const Widget strip =
        vertical ? Column(std::move(name), 8.f) : Row(std::move(name), 4.f).Plate(Colors().sunken, kControlRadius);
    strip.Add<UITabGroup>();
    return strip;
}

Widget Widget::Tab(std::string name, std::string_view text, ui::Sprite icon) const {
    // The direction comes from this widget's own layout: tabs in a column keep their text at the
    // left, others are centred and share the width.
    const bool stacked = bool(object_->Get<ui::VerticalLayout>());
    const Widget tab = Row(std::move(name), 12.f).Padding({20.f, 0.f}).Height(kTouchSize).Plate(kClear, kControlRadius);
    stacked ? tab.Align(kMiddleLeft) : tab.Align(kCenter).Grow();

    auto& control = AddControl<UITab>(tab);
    // Starts fully transparent. TabInk reads the opacity of this same plate, so the text darkens
    // in step with it.
    control.graphic = tab.Panel("on", Colors().accent.WithAlpha(0.f), kControlRadius).Fill();
    auto& ink = tab.Add<TabInk>();
    ink.plate = control.graphic;
    if (icon) ink.inked.push_back(tab.Icon(std::move(icon), 26.f));
    if (!text.empty()) ink.inked.push_back(tab.Label(text, Type::Strong).OneLine());

    // Only this widget itself is checked for a group; a tab added to a container inside the strip
    // is not registered here. The first tab to arrive becomes the default and later ones leave it
    // alone.
    if (const Ref<UITabGroup> group = object_->Get<UITabGroup>()) {
        control.m_Group = group;
        group->RegisterTab(control);
        if (!group->defaultTab) group->defaultTab = control;
    }
    return tab;
}

Widget Widget::Slider(std::string name, float min, float max) const {
    constexpr float kTrackHeight = 8.f;
    const Widget widget = Group(std::move(name)).Height(kTouchSize).MinSize(120.f, 0.f);
    // The inset is 26 / 2 + 4 = 17 on each side, so the handle, centred on an end of the track,
    // still stays 4 inside the widget.
    const Widget track =
        widget.Panel("track", Colors().line, kRound).Fill({kKnobSize / 2.f + 4.f, 0.f}).Height(kTrackHeight);
    // Keeps the track stretched from side to side but pinned to the middle line, so that its
    // height is the 8 given above.
    track.rect().SetAnchors(kMiddleLeft, kMiddleRight);

    // The control sits on the full-height widget, so a press need not hit the thin track.
    auto& slider = AddControl<UISlider>(widget);
    slider.fill = track.Panel("fill", Colors().accent, kRound).Fill();
    const Widget knob = track.Panel("handle", kWhite, kRound).Size(kKnobSize, kKnobSize);
    knob.As<ui::Image>().SetShadow(4.f, kBlack.WithAlpha(0.4f), {0.f, -2.f});
    slider.handle = knob;
    slider.SetRange(min, max);
    return widget;
}

Widget Widget::SliderRow(std::string name, std::string_view caption, float min, float max) const {
    const Widget row = SettingRow(*this, std::move(name));
    row.Label(caption, Type::Strong).Grow(4.f);
    // Caption and slider split the spare room 4 to 5: of 900 units they get 400 and 500. The value
    // has a fixed width, so the slider does not shift as the digits change.
    auto& slider = row.Slider("slider", min, max).Grow(5.f).As<UISlider>();
    slider.label = row.Label("", Type::Strong).Named("value").Width(56.f).Align(kMiddleRight).Tint(Colors().accent);
    slider.label->SetOverflow(ui::Overflow::Spill);
    slider.SetValueWithoutNotify(min);
    return row;
}

template <class Control>
Widget Widget::SwitchRow(std::string name, std::string_view caption, std::string_view hint) const {
    const Widget row = SettingRow(*this, std::move(name)).Padding({20.f, 8.f});
    const Widget texts = row.Column("texts", 0.f).Grow();
    texts.Label(caption, Type::Strong);
    if (!hint.empty()) texts.Label(hint, Type::Caption).Named("hint");

    const Widget track = row.Panel("switch", kWhite.WithAlpha(0.18f), kRound).Size(58.f, 34.f);
    const Widget lit = track.Panel("on", Colors().accent, kRound).Fill();
    track.Panel("knob", kWhite, kRound).Size(kKnobSize, kKnobSize).Add<SwitchKnob>().litTrack = lit;
    // The control goes on the row, so the caption can be pressed as well; the track and knob are
    // only a picture of its state.
    Indicate(AddControl<Control>(row), lit);
    return row;
}
// The template's body is visible in this file alone, so another kind of control needs a line here
// and an Indicate overload, or it will not link.
template Widget Widget::SwitchRow<UISwitch>(std::string, std::string_view, std::string_view) const;
template Widget Widget::SwitchRow<UITab>(std::string, std::string_view, std::string_view) const;
template Widget Widget::SwitchRow<ui::Toggle>(std::string, std::string_view, std::string_view) const;

Widget Widget::Field(std::string name, std::string_view placeholder, int characterLimit) const {
    constexpr float kTextSize = 22.f, kCaretHeight = 28.f;
    const Widget box = Panel(std::move(name), Colors().sunken, kControlRadius).Height(kTouchSize).MinSize(200.f, 0.f);
    box.As<ui::Image>().SetOutline(2.f, Colors().muted);
    // Clips long text to the box, less a gap at either side; the highlight and caret are inside it
    // and are cut with the text.
    const Widget line = box.Group("line").Fill({kGap, 0.f}).Clip();

    auto& field = AddControl<ui::InputField>(box);
    field.characterLimit = characterLimit;
    field.highlight = line.Panel("highlight", Colors().info.WithAlpha(0.4f)).Pin(kMiddleLeft).Size(0.f, kCaretHeight);
    field.label = line.Label("", Type::Strong).FontSize(kTextSize).Pin(kMiddleLeft);
    field.placeholder =
        line.Label(placeholder, Type::Caption).Named("placeholder").FontSize(kTextSize).Pin(kMiddleLeft);
    field.caret = line.Panel("caret", Colors().accent.WithAlpha(0.f)).Pin(kMiddleLeft).Size(2.f, kCaretHeight);
    return box;
}

Widget Widget::Dropdown(std::string name, std::vector<std::string> options) const {
    const Widget box = SettingRow(*this, std::move(name)).MinSize(200.f, kTouchSize);
    auto& dropdown = AddControl<ui::Dropdown>(box);
    dropdown.caption = box.Label("", Type::Strong).OneLine().Grow();
    box.Icon("expand_more").Tint(Colors().muted);

    // The second Plate call makes the card opaque, so what lies under the open list does not show
    // through.
    const Widget list = box.Card("list").Padding(2.f).Plate(Colors().card.WithAlpha(1.f), kControlRadius).Shadow();
    // Caps the list at five and a half options' height; a longer one scrolls.
    list.MaxSize(kInfinity, 5.5f * kTouchSize).Hidden();
    // Scroll returns its content, so the one sample option is added to the scrolling column.
    list.Scroll("options").Spacing(0.f).Button("option", "", Look::Quiet).Align(kMiddleLeft).Padding({12.f, 0.f});
    dropdown.listTemplate = list;
    dropdown.SetOptions(std::move(options));
    return box;
}

}  // namespace content
