/*
 * Builds the speed radar's widgets on two sheets: the photo box, indicator button and tier card of
 * the HUD, and a second tier card inside the map's panel. The photo box holds three pages that
 * fill the same space. Both cards come from one builder and differ in their main flag, anchor and
 * offset. The medal table runs through the stars, the child names and the order of the speed
 * texts, so a change to it reaches all of them.
 */
#include "content/city/RadarScreens.h"

#include <array>

#include "engine/ui/Canvas.h"
#include "jobs_world/radars/SpeedRadarMapUI.h"
#include "jobs_world/radars/SpeedRadarUI.h"

using namespace engine;
using namespace KorvelStudios;

namespace content::city {
namespace {

constexpr Vec2 kPhotoSize{360.f, 196.f};
constexpr float kBigStar = 64.f, kSmallStar = 32.f;
// Negated when the box is pinned, so a larger value moves the photo further down.
constexpr float kPhotoFromTop = 176.f;

struct Medal {
    const char* name;  ///< of the tier's child
    const char* title;
    ui::Image::Gradient gradient;
};

// Bronze, silver and gold, lit from the upper left.
const std::array<Medal, 3>& Medals() {
    // Built on the first call and shared from then on. The order matters: BuildTierView pairs each
    // medal with a text by index, and the next-level page starts from the first one.
    static const std::array<Medal, 3> medals{{
        {"easy", "Bronze", {Color::Hex(0xf3c28e), Color::Hex(0x9a5a2c), 20.f}},
        {"medium", "Prata", {Color::Hex(0xffffff), Color::Hex(0x8f9aa8), 20.f}},
        {"hard", "Ouro", {Color::Hex(0xfff3b0), Color::Hex(0xdc9b00), 20.f}},
    }};
    return medals;
}

// Gives the star back so that the caller can name it or stretch it over a slot.
Widget Star(Widget parent, const Medal& medal, float size) {
    const Widget star = parent.Icon("star", size);
    star.As<ui::Image>().SetGradient(medal.gradient);
    return star;
}

// Pages fill the whole box less a margin, so they lie on top of one another. A canvas group on
// each gives it an opacity apart from its neighbours'.
Widget Page(Widget box, std::string name) {
    const Widget page = box.Column(std::move(name), 4.f).Fill({kGap, kGap, kGap, kGap}).Align(kCenter);
    page.As<ui::CanvasGroup>();
    return page;
}

void BuildSpeedPage(Widget box, SpeedRadarUI&) {
    const Widget page = Page(box, "Speed");
    const Widget caption = page.Row("caption", 8.f).Align(kCenter);
    caption.Icon("photo_camera", 22.f).Tint(Colors().muted);
    caption.Label("Velocidade medida", Type::Overline);
    page.Label("0 Km/h", Type::Display).Named("current_speed").OneLine();
    page.Label("Novo recorde!", Type::Heading).Named("new_record").Tint(Colors().positive);
}

void BuildLevelsPage(Widget box) {
    const Widget page = Page(box, "Levels");
    page.Label("Níveis", Type::Overline);
    const Widget stars = page.Row("LevelsContent", kGap).Align(kCenter);
    for (const Medal& medal : Medals()) {
        const Widget slot = stars.Group(medal.name).Size(kBigStar, kBigStar);
        // The faint star is added before the coloured one and fills the same slot, so the full
        // star covers it exactly and the slot keeps its size without it.
        slot.Icon("star", kBigStar).Named("empty").Tint(kWhite.WithAlpha(0.14f)).Fill();
        Star(slot, medal, kBigStar).Named("full").Fill();
    }
}

void BuildNextLevelPage(Widget box) {
    const Widget page = Page(box, "To Get Next Level");
    page.Label("Próximo nível", Type::Overline);
    Star(page, Medals()[0], 48.f).Named("star");
    page.Label("", Type::Display).Named("target_speed").OneLine();
}

/// A card with the three tiers and the record, hidden until a radar is shown in it.
void BuildTierView(Widget parent, bool isMain, Vec2 pin, Vec2 offset) {
    // The component sits on the holder, while only the card is hidden below, so hiding the card
    // leaves the component's own object as it is.
    const Widget holder = parent.Group("speed_radar_info").Fill();
    auto& view = holder.Add<SpeedRadarMapUI>();
    view.isMain = isMain;
    const Widget card = holder.Card("panel").Width(360.f).Pin(pin, offset);
    view.panel = &card.object();

    const Widget header = card.Row("header");
    header.Emblem("speed", Colors().accent, 48.f);
    header.Label("Radar", Type::Title).Grow();
    header.IconButton("close", "close").OnClick(view, &SpeedRadarMapUI::Close);

    // Same order as Medals(), so that index 0 ties the bronze row to easySpeedText and index 2 the
    // gold row to hardSpeedText. Reorder both or neither.
    std::array<Ref<ui::Text>*, 3> labels{&view.easySpeedText, &view.mediumSpeedText, &view.hardSpeedText};
    for (std::size_t tier = 0; tier < Medals().size(); ++tier) {
        const Medal& medal = Medals()[tier];
        const Widget row = card.Row(medal.name).Align(kMiddleLeft);
        Star(row, medal, kSmallStar);
        row.Label(medal.title, Type::Body).Grow();
        *labels[tier] = row.Label("", Type::Strong).Named("speed");
        row.Icon("check_circle", 28.f).Named("check").Tint(Colors().positive);
    }
    card.Divider();
    const Widget record = card.Row("record").Align(kMiddleLeft);
    record.Icon("emoji_events", 28.f).Tint(Colors().muted);
    record.Label("Seu recorde", Type::Body).Grow();
    view.playerRecord = record.Label("", Type::Strong).Named("player_record");
    card.Hidden();
}

}  // namespace

void BuildRadarHud(Widget hudSheet) {
    const Widget screen = hudSheet.Hud("speed_radar");
    auto& radar = screen.Add<SpeedRadarUI>();

    // Below the job read-outs and the banners at the top.
    const Widget box = screen.Group("radar_bg")
                           .Size(kPhotoSize.x, kPhotoSize.y)
                           .Pin(kTop, {0.f, -kPhotoFromTop})
                           .Plate(Colors().card, 20.f)
                           .Shadow();
    box.As<ui::CanvasGroup>();
    BuildSpeedPage(box, radar);
    BuildLevelsPage(box);
    BuildNextLevelPage(box);

    // Starts at its hidden offset.
    radar.radarIndicator = screen.Button("radar_indicator", "Radar", Look::Secondary, "speed")
                               .Pin(kBottom, {0.f, SpeedRadarUI::kIndicatorHidden})
                               .OnClick(radar, &SpeedRadarUI::ShowSpeedRadarInfo)
                               .rect();
    // Pinned to the same edge as the indicator, but higher by one touch size and a gap, so that
    // the card clears the button in its shown position.
    BuildTierView(screen, false, kBottom, {0.f, SpeedRadarUI::kIndicatorShown + kTouchSize + kGap});
    // Added last and stretched over the screen, so it lies above the photo, the indicator and the
    // card.
    screen.Panel("WhiteShine", kWhite).Fill();
}

void BuildRadarMapView(Widget menusSheet) {
    BuildTierView(menusSheet.Child("map/panel"), true, kMiddleLeft, {kMargin, 0.f});
}

}  // namespace content::city
