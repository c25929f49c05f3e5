// The frames, containers and plain pictures that can be added to a widget.
#include "content/ui/Widget.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "shell/ui/SafeAreaHorizontal.h"
#include "shell/ui/UiThemeData.h"

namespace content {

using namespace engine;
using namespace KorvelStudios;

namespace {

// Builds the frames, containers and pictures from a few small steps: Group adds a bare child
// object, Row, Column and Grid put a layout on it, and Plate draws behind it. Larger pieces chain
// these, so a Card is a padded Column with a plate and a Modal is a Panel that holds a Card. A
// later call replaces what an earlier one set, which is how Modal changes the padding that Card
// gave. Scroll and Stat return an inner part; the other methods here return the object they add.
constexpr float kCardRadius = 22.f;
constexpr float kPageMargin = 40.f;
// Caps the header and body of a page. On a parent 1920 wide the two margins of 40 leave 1840,
// which is cut to 1400; the cap first matters above 1480.
constexpr float kWidestPage = 1400.f;
/// A scroll view's mask reaches this far beyond its rows, which leaves room for their focus ring.
constexpr float kScrollInset = 6.f;
// The thumb's strip lies within the doubled inset at the right or foot of a scroll view: 12 less 4
// leaves 8 clear of the rows.
constexpr float kThumbWidth = 4.f;

// The number of the backdrop is used as the theme index, so the order of Backdrop has to match the
// order of the theme's panels. Apply comes last because it works from the fields set above it.
void Paint(Widget plate, Backdrop backdrop) {
    auto& theme = plate.Add<UiThemeComponent>();
    theme.themeType = ThemeType::Panel;
    theme.themeIndex = int(backdrop);
    theme.gradient = true;
    theme.Apply();
}

}  // namespace

Widget Widget::Hud(std::string name) const {
    const Widget hud = Group(std::move(name)).Fill();
    // The search goes up from this widget, so a HUD nested in another one is not moved clear of
    // the notch a second time.
    if (!object_->GetInParent<SafeAreaHorizontal>()) hud.Add<SafeAreaHorizontal>();
    return hud;
}

Widget Widget::Menu(std::string name) const {
    const Widget menu = Hud(std::move(name));
    menu.Add<ui::FocusScope>();
    return menu;
}

Widget Widget::Page(std::string name, std::string_view title, std::function<void()> onClose) const {
    const Widget page = Panel(std::move(name), Colors().page).Fill().Blocking();
    Paint(page, Backdrop::Page);
    page.Add<ui::FocusScope>();
    // Copies onClose, since the close button further down takes the original by move. A page
    // without a title has no such button, but Escape and back still run the action.
    if (onClose) page.OnCancel(onClose);

    constexpr float kHeaderHeight = 96.f;
    // The body is not laid out under the header; both hang from the page itself, and this inset
    // alone keeps them apart. A change to the header's height must go through kHeaderHeight.
    const float top = title.empty() ? kTopBarHeight + kGap : kHeaderHeight;
    if (!title.empty()) {
        const Widget header = page.Row("header").Dock(kTop, kHeaderHeight, {kPageMargin, 0.f}).MaxSize(kWidestPage);
        header.Label(title, Type::Title).Named("title").Grow();
        if (onClose) header.IconButton("close", "close").OnClick(std::move(onClose));
    }
    page.Column("body").Fill({kPageMargin, top, kPageMargin, kMargin}).MaxSize(kWidestPage);
    return page;
}

Widget Widget::Modal(std::string name, float width) const {
    const Widget screen = Panel(std::move(name), Colors().scrim).Fill().Blocking();
    screen.Add<ui::CanvasGroup>();
    screen.Add<ui::FocusScope>();
    // The panel gets a canvas group of its own besides the screen's, so that the card and the
    // dimmed backdrop can fade or move separately.
    screen.Card("panel").Width(width).Padding(32.f).Add<ui::CanvasGroup>();
    return screen;
}

Widget Widget::Group(std::string name) const {
    return Widget(object_->AddChild(std::move(name)));
}

Widget Widget::Row(std::string name, float spacing) const {
    const Widget row = Group(std::move(name));
    row.Add<ui::HorizontalLayout>().spacing = spacing;
    return row;
}

Widget Widget::Column(std::string name, float spacing) const {
    const Widget column = Group(std::move(name));
    column.Add<ui::VerticalLayout>().spacing = spacing;
    return column;
}

Widget Widget::Grid(std::string name, Vec2 cellSize, int columns, float spacing) const {
    const Widget grid = Group(std::move(name));
    auto& layout = grid.Add<ui::GridLayout>();
    layout.cellSize = cellSize;
    layout.columns = columns;
    // Spacing acts on the layout already on the widget, so it has to follow the Add above.
    return grid.Spacing(spacing);
}

Widget Widget::Card(std::string name) const {
    const Widget card = Column(std::move(name)).Padding(kMargin).Plate(Colors().card, kCardRadius).Blocking();
    Paint(card, Backdrop::Card);
    card.As<ui::Image>().SetOutline(1.f, Colors().line);
    return card;
}

Widget Widget::Tile(std::string name) const {
    return Column(std::move(name), 8.f).Padding(kGap).Plate(Colors().raised, 14.f);
}

Widget Widget::Chip(std::string name) const {
    return Row(std::move(name), 8.f).Padding({kGap, 8.f}).Plate(Colors().glass, kRound);
}

Widget Widget::Scroll(std::string name, bool horizontal) const {
    const Widget view = Group(std::move(name)).Clip().Blocking().Grow();
    // The content hangs from the edge where scrolling starts and is free to outgrow the view along
    // the scrolling axis; the view's Clip cuts off the rest.
    const Widget content =
        horizontal ? view.Row("content").Dock(kMiddleLeft).Stretch() : view.Column("content", 8.f).Dock(kTop);
    // The doubled side is the one with the scrollbar: the foot when horizontal, the right
    // otherwise. A caller that sets Padding on the returned content replaces this and must leave
    // that room itself.
    content.Padding(horizontal ? Insets(kScrollInset, kScrollInset, kScrollInset, 2.f * kScrollInset)
                               : Insets(kScrollInset, kScrollInset, 2.f * kScrollInset, kScrollInset));
    const Widget track = view.Group("scrollbar").Dock(horizontal ? kBottom : kMiddleRight, kThumbWidth);

    auto& scroll = view.Add<ui::ScrollView>();
    scroll.content = content;
    scroll.thumb = track.Panel("thumb", Colors().muted.WithAlpha(0.5f), kRound).Fill().Hidden();
    scroll.horizontal = horizontal;
    // Calls chained on the result, such as Spacing or Button, act on the content. To size or hide
    // the whole view, go through Parent().
    return content;
}

Widget Widget::Spacer(float size) const {
    const Widget spacer = Group("spacer");
    if (size == kFit) return spacer.Grow();
    // A fixed size runs along the axis of this widget's own layout: width in a row, height
    // anywhere else.
    return object_->Get<ui::HorizontalLayout>() ? spacer.Width(size) : spacer.Height(size);
}

Widget Widget::Divider() const {
    const Widget line = Panel("divider", Colors().line);
    return object_->Get<ui::HorizontalLayout>() ? line.Size(1.f, 32.f) : line.Height(1.f);
}

Widget Widget::Label(std::string_view text, Type type) const {
    const Widget label = Group("label");
    auto& graphic = label.Add<ui::Text>();
    graphic.SetText(text);
    // Takes the column's alignment as it is now, and only when the label is added directly to the
    // column.
    if (const auto column = object_->Get<ui::VerticalLayout>()) graphic.SetAlignment({column->alignment.x, 0.5f});

    auto& theme = label.Add<SimpleTextUITheme>();
    theme.label = graphic;
    theme.textThemeIndex = int(type);
    theme.colorTextType = SimpleTextUITheme::ColorTextType::TextTheme;
    // The theme is applied before the label is returned, so a Tint or FontSize chained by the
    // caller comes after it.
    theme.Apply();
    return label;
}

Widget Widget::Icon(ui::Sprite icon, float size) const {
    const Widget widget = Group("icon").Size(size, size);
    auto& graphic = widget.Add<ui::Icon>();
    graphic.SetPreserveAspect(true);
    graphic.SetSprite(std::move(icon));
    return widget;
}

Widget Widget::Panel(std::string name, Color color, float cornerRadius) const {
    return Group(std::move(name)).Plate(color, cornerRadius);
}

Widget Widget::Picture(std::string name, std::shared_ptr<Texture> texture) const {
    const Widget picture = Group(std::move(name));
    picture.Add<ui::RawImage>().SetTexture(std::move(texture));
    return picture;
}

Widget Widget::Badge(std::string name, std::string_view text, Look look) const {
    // The look doubles as an index into the theme's buttons, so the two must keep the same order.
    const UiThemeData::themeItem& item = UiThemeData::Instance().buttons[std::size_t(look)];
    const Widget badge = Row(std::move(name)).Plate(item.secondary, kRound).Align(kCenter);
    if (text.empty()) return badge.Size(16.f, 16.f);
    badge.Label(text, Type::Caption).Tint(item.textColor).As<ui::Text>().SetFont(ui::Font::Bold);
    // A text 8 wide with 9 of padding on either side comes to 26, which the minimum raises to 28;
    // with the fixed height of 28 a single digit sits in a circle.
    return badge.Padding({9.f, 0.f}).Height(28.f).MinSize(28.f, 0.f);
}

Widget Widget::Emblem(ui::Sprite icon, Color color, float size) const {
    const Widget disc = Panel("emblem", color.WithAlpha(0.16f), kRound).Size(size, size);
    // Rounds half the icon's size and doubles it, so the result is an even number: a disc of 64
    // gives 17.92, then 18, then 36.
    disc.Icon(std::move(icon), std::round(size * 0.28f) * 2.f).Tint(color);
    return disc;
}

Widget Widget::ProgressBar(std::string name, Color color, float height) const {
    const Widget bar = Panel(std::move(name), Colors().line, kRound).Height(height);
    const Widget fill = bar.Panel("fill", color, kRound).Fill();
    // Moves both anchors to the left edge, so the fill has no width until the slider gives it
    // some.
    fill.rect().SetAnchors(kBottomLeft, kTopLeft);
    auto& slider = bar.Add<ui::Slider>();
    slider.navigable = false;
    slider.fill = fill;
    return bar;
}

Widget Widget::KeyHints(std::initializer_list<KeyHint> hints) const {
    const Widget strip = Chip("keys").Spacing(kMargin).Pin(kBottom, {0.f, kMargin});
    for (const auto& [key, action] : hints) {
        const Widget hint = strip.Row(action, 8.f);
        // The second Plate call changes the capsule that Badge made into a squarer key. Both
        // strings of a hint must be non-null, as they are turned into string objects.
        hint.Badge("key", key, Look::Secondary).Plate(kWhite.WithAlpha(0.2f), 6.f);
        hint.Label(action, Type::Caption).Tint(Colors().text);
    }
    return strip;
}

Widget Widget::Stat(std::string name, std::string_view caption, ui::Sprite icon) const {
    const Widget row = Row(std::move(name), 12.f).MinSize(0.f, 32.f);
    if (icon) row.Icon(std::move(icon), 24.f).Tint(Colors().muted);
    row.Label(caption).Tint(Colors().muted).Named("caption").Grow();
    // The given name belongs to the row, while the label returned here is "value"; use Parent() to
    // reach the row.
    return row.Label("", Type::Strong).Named("value").Align(kMiddleRight);
}

}  // namespace content
