/*
 * Builds the logo, the ring and the edge shade out of plain widgets, with the measures of the
 * first two derived from the size asked for. Each function returns the widget it made; placing the
 * logo and turning the ring are left to the caller.
 */
#include "content/shell/Emblems.h"

using namespace engine;

namespace content {

Widget AddLogo(Widget parent, float size) {
    const Widget logo = parent.Column("logo", 0).Align(kTop).Stretch(false);
    const Widget name = logo.Label("TARVANE", Type::Display).Named("name").Height(size * 1.1f);
    name.As<ui::Text>().SetStyle({.font = ui::Font::BlackItalic, .size = size, .tracking = 0.012f});
    name.As<ui::Text>().SetShadow(kBlack.WithAlpha(0.3f), {0, -size / 24});

    const Widget lane = logo.Row("lane", size * 0.16f);
    // At size 120 the dashes are 24, 48, 96 and 348 long and 8.4 high.
    for (const float length : {0.2f, 0.4f, 0.8f, 2.9f}) {
        lane.Panel("dash", Colors().accent, kRound).Size(size * length, size * 0.07f);
    }
    logo.Spacer(size * 0.18f);
    // At size 70 the motto would come to 13.3, so it is held at 16; at 120 it is 22.8.
    logo.Label("A CIDADE É SUA", Type::Overline)
        .Named("motto")
        .FontSize(std::max(16.f, size * 0.19f))
        .Tint(Colors().text);
    return logo;
}

Widget AddSpinner(Widget parent, float size) {
    const Widget spinner = parent.Group("spinner").Size(size, size);
    const auto ring = [&](std::string name, Color color) -> ui::Image& {
        ui::Image& image = spinner.Panel(std::move(name), color, kRound).Fill().As<ui::Image>();
        image.SetStroke(size / 8);
        return image;
    };
    ring("track", kWhite.WithAlpha(0.18f));
    ui::Image& arc = ring("arc", Colors().accent);
    arc.SetFill(ui::Fill::Clockwise);
    arc.SetFillAmount(0.3f);
    return spinner;
}

Widget AddShade(Widget parent, Vec2 edge, float thickness, Color color) {
    const Widget shade = parent.Panel("shade", color).Dock(edge, thickness);
    // White without alpha, not black, so that only the opacity changes along the fade and the
    // shade's colour does not darken.
    const Color none = kWhite.WithAlpha(0);
    if (edge == kBottom) {
        shade.As<ui::Image>().SetGradient(none, kWhite);
    } else {
        // Any edge but kBottom comes here and is opaque on the left.
        shade.As<ui::Image>().SetGradient(kWhite, none, true);
    }
    return shade;
}

}  // namespace content
