/*
 * Paints one bay of a facade for each surface from CurtainWall to Pump. PaintFacade is the way in:
 * it lays down a base material, then draws the details over it, mostly through small helpers for
 * glass, bars, slats, doors and shade. A swatch has two painters: here `tinted` receives only
 * black, white and greys, while the coloured parts go to `fixed`. Within a painter later shapes
 * cover earlier ones, so the order of calls is the order of depth, from the back to the front.
 */
#include "art/city/surfaces/Swatch.h"
#include "engine/math/Random.h"

// Drawings, in pixels of a 256 by 256 swatch from its bottom left. A bay is about 3 m wide and high.
namespace art::city {

using namespace engine;

namespace {

constexpr auto Area = Swatch::Area;
constexpr Color kFrameWhite = Color::Hex(0xf8f4ea), kAluminium = Color::Hex(0xc9cac6), kIron = Color::Hex(0x2a2a28);
constexpr Color kWood = Color::Hex(0x6e4226), kShutterGreen = Color::Hex(0x2e6e58), kStone = Color::Hex(0xb8ac98);
constexpr Color kGlassLow = Color::Hex(0x24344e), kGlassHigh = Color::Hex(0x6c98c4);
constexpr std::uint32_t kGoods[] = {0xe8452f, 0xf6c434, 0x4aa84e, 0xf4eee0, 0xf08a2c, 0x36b0b0};

Rect Grown(Rect area, float by) {
    return {area.x - by, area.y - by, area.width + 2.f * by, area.height + 2.f * by};
}

/// Darkens downwards from `top`, as under a ledge; a negative length darkens upwards.
void Shadow(Painter& paint, float left, float right, float top, float length, float strength) {
    // A negative length puts the far end above `top`, so the two are sorted for the box, while the
    // brush still starts dark at `top`. With top 200, a length of 20 covers 180 to 200 and one of
    // -20 covers 200 to 220.
    paint.Box(Area(left, std::min(top, top - length), right, std::max(top, top - length)),
              Brush::Linear({0, top}, kBlack.WithAlpha(strength), {0, top - length}, kClear));
}

/// The shade that the top and the left of an opening throw into it.
void Recess(Painter& paint, Rect area) {
    Shadow(paint, area.x, area.Max().x, area.Max().y, 20.f, 0.5f);
    paint.Box({area.x, area.y, 5.f, area.height}, kBlack.WithAlpha(0.25f));
}

void Glaze(Painter& paint, Rect area, float opacity = 1.f) {
    // The gradient's end is moved right by a fifth of the height, so the sheen lies aslant. An
    // opacity below 1 is for laying glass over things already painted behind it.
    paint.Box(area, Brush::Linear(area.Min(), kGlassLow.WithAlpha(opacity), {area.x + 0.2f * area.height, area.Max().y},
                                  kGlassHigh.WithAlpha(opacity)));
}

void Bars(Painter& paint, Rect area, Int2 panes, float thickness, Color color) {
    // Starts at 1 because only the divisions inside are drawn: three panes get two bars, and a
    // single pane gets none. Each bar is centred on its division.
    for (int i = 1; i < panes.x; ++i)
        paint.Box({area.x + area.width * float(i) / float(panes.x) - thickness / 2.f, area.y, thickness, area.height},
                  color);
    for (int i = 1; i < panes.y; ++i)
        paint.Box({area.x, area.y + area.height * float(i) / float(panes.y) - thickness / 2.f, area.width, thickness},
                  color);
}

// `glass` is the pane alone; the frame reaches `frameWidth` beyond it on every side. The frame is
// painted as a full rectangle that the glass then covers, and the shade comes last so that it also
// falls on the bars.
void Window(Painter& paint, Rect glass, Int2 panes, Color frame, float frameWidth = 5.f) {
    paint.Box(Grown(glass, frameWidth), frame);
    Glaze(paint, glass);
    Bars(paint, glass, panes, 4.f, frame);
    Recess(paint, glass);
}

void Sill(Swatch& swatch, float left, float right, float top) {
    Shadow(swatch.tinted, left + 2.f, right - 2.f, top - 8.f, 18.f, 0.3f);
    swatch.fixed.Box(Area(left, top - 8.f, right, top), kFrameWhite);
}

void Slats(Painter& paint, Rect area, Color color, float pitch) {
    paint.Box(area, color);
    // The first line is one pitch above the bottom and none starts in the top 2 pixels, so the
    // edges stay plain. The pitch must be above zero for the loop to end.
    for (float y = area.y + pitch; y < area.Max().y - 2.f; y += pitch)
        paint.Box({area.x + 3.f, y, area.width - 6.f, 2.f}, color.Shaded(0.68f));
}

void PanelledDoor(Painter& paint, Rect area, int leaves, Color color) {
    paint.Box(area, color);
    const Vec2 panel(area.width / float(leaves), area.height / 3.f);
    // Counts up each leaf before going on to the next: with two leaves, i = 4 is column 1, row 1,
    // the middle panel of the right one.
    for (int i = 0; i < 3 * leaves; ++i)
        paint.Frame(Grown({area.x + panel.x * float(i / 3), area.y + panel.y * float(i % 3), panel.x, panel.y}, -8.f),
                    3.f, color.Shaded(0.68f));
    Bars(paint, area, {leaves, 1}, 2.f, color.Shaded(0.5f));
    Recess(paint, area);
}

/// The white surround of a colonial opening, with its shallow arch.
void Surround(Swatch& swatch, Rect opening) {
    swatch.tinted.Box(Grown({opening.x + 3.f, opening.y - 3.f, opening.width, opening.height}, 14.f),
                      kBlack.WithAlpha(0.16f));
    swatch.fixed.Box(Grown(opening, 13.f), kFrameWhite);
    // Only the cap of the big disc may show. Its centre is 122 below the top of the opening and
    // its radius 150, so it peaks 28 above; over an opening 88 wide it comes down to about 14
    // above at the clipped ends.
    swatch.fixed.Clip(Area(opening.x - 19.f, opening.Max().y + 6.f, opening.Max().x + 19.f, 256));
    swatch.fixed.Disc({opening.Center().x, opening.Max().y - 122.f}, 150.f, kFrameWhite);
    // Back to the whole swatch, or whatever is painted on `fixed` next would be cut to the arch.
    swatch.fixed.Clip(swatch.fixed.Area());
}

void Shelves(Painter& paint, Rect area, int rows) {
    // A fixed seed, started afresh in each call, gives the same goods every time.
    Random random(11);
    paint.Box(area, Color::Hex(0x4a3e36));
    const float pitch = area.height / float(rows);
    // The margin of 1 stops rounding in the summed pitch from adding another shelf at the very
    // top.
    for (float y = area.y; y < area.Max().y - 1.f; y += pitch) {
        paint.Box({area.x, y, area.width, 4.f}, Color::Hex(0xd8cdb8));
        // Goods are 12 wide, so a step of 15 to 22 leaves gaps of 3 to 10, and the last one ends
        // at least 4 short of the right edge.
        for (float x = area.x + 4.f; x < area.Max().x - 16.f; x += random.Range(15.f, 22.f))
            paint.Box({x, y + 4.f, 12.f, pitch * random.Range(0.4f, 0.72f)}, Color::Hex(random.Pick(kGoods)), 2.f);
    }
}

void PaintOfficeBays(Swatch& swatch, Surface surface) {
    Painter& paint = swatch.fixed;
    if (surface == Surface::CurtainWall) {
        paint.Fill(Color::Hex(0x3f6470));
        paint.Box(Area(0, 62, 256, 256), Brush::Linear({0, 62}, Color::Hex(0x4478a4), {0, 256}, Color::Hex(0x86b6e0)));
        // The strip at 252 ends at 256 and meets the one at 0 of the next bay, so the joint
        // between bays looks 8 wide.
        for (const float x : {0.f, 126.f, 252.f}) paint.Box({x, 0, 4, 256}, kAluminium);
        for (const float y : {0.f, 60.f}) paint.Box({0, y, 256, 4}, kAluminium);
        return;
    }
    Window(paint, Area(14, 96, 242, 222), {3, 1}, Color::Hex(0x555a58), 4.f);
    Shadow(swatch.tinted, 0, 256, 90, 16, 0.2f);
    swatch.tinted.Box({0, 0, 256, 3}, Swatch::Grey(0.75f));
}

void PaintBalcony(Swatch& swatch) {
    swatch.tinted.Box(Area(16, 20, 240, 236), Swatch::Grey(0.72f));
    Window(swatch.fixed, Area(44, 30, 212, 200), {3, 1}, kAluminium);
    Shadow(swatch.tinted, 16, 240, 236, 50, 0.4f);
    // Translucent and painted after the window, whose lower part therefore shows through it. The
    // rail and the slab that follow cover its upper and lower edges.
    swatch.fixed.Box(Area(16, 20, 240, 96), Color::Hex(0x7fb8ae, 0.72f));
    swatch.fixed.Box(Area(14, 94, 242, 100), kFrameWhite);
    Sill(swatch, 0, 256, 22);
}

void PaintShopWindow(Painter& paint) {
    paint.Box(Area(12, 0, 244, 240), kIron);
    Shelves(paint, Area(18, 34, 160, 184), 4);
    Glaze(paint, Area(18, 34, 160, 184), 0.5f);
    Window(paint, Area(172, 8, 236, 184), {1, 1}, kAluminium, 4.f);
    paint.Box(Area(178, 76, 182, 116), kAluminium);
    Window(paint, Area(18, 196, 238, 234), {4, 1}, kIron, 2.f);
    // Stops at 166, short of the door's frame at 168, so that the plinth runs under the display
    // only.
    paint.Box(Area(12, 0, 166, 28), kStone);
}

void PaintShopCounter(Painter& paint) {
    paint.Box(Area(16, 0, 240, 240), Color::Hex(0x3a322c));
    Shelves(paint, Area(30, 100, 226, 196), 3);
    Glaze(paint, Area(22, 90, 234, 204), 0.3f);
    paint.Box(Area(22, 0, 186, 80), kFrameWhite);
    Bars(paint, Area(22, 0, 186, 80), {10, 4}, 1.5f, kStone);
    // Exactly the third of the four rows of tiles, each 20 high, and painted after the joints so
    // that it hides them.
    paint.Box(Area(22, 40, 186, 60), Color::Hex(0xd2452f));
    paint.Box(Area(18, 80, 192, 88), kWood);
    Slats(paint, Area(16, 208, 240, 240), kAluminium, 8.f);
    // Ends at 208, where the slats begin, so the shade starts right under them.
    Recess(paint, Area(16, 0, 240, 208));
}

/// A rail of clothes behind a window, with folded ones on a shelf above.
void PaintBoutique(Painter& paint) {
    constexpr std::uint32_t kCloths[] = {0xd8574a, 0xf0e6d2, 0x2c8c84, 0xe8b440, 0x3c4440, 0xe890a0, 0x8aa85c};
    const Rect pane = Area(22, 30, 234, 226);
    paint.Box(Grown(pane, 7.f), kFrameWhite);
    paint.Box(pane, Color::Hex(0x6c6258));
    Glaze(paint, pane, 0.5f);
    Random random(4);
    paint.Box(Area(30, 158, 226, 161), kAluminium);
    float x = 44.f;
    for (const std::uint32_t cloth : kCloths) {
        const float hem = random.Range(56.f, 108.f), flare = random.Range(11.f, 17.f);
        // The outline is symmetrical about x, from the hem up one side to the neck at 156 and down
        // the other. Sleeves reach 16 to each side but the step is 28, so each garment overlaps
        // the one before by at least 4.
        paint.Polygon({{x - flare, hem},
                       {x - 10, 132},
                       {x - 16, 128},
                       {x - 14, 148},
                       {x, 156},
                       {x + 14, 148},
                       {x + 16, 128},
                       {x + 10, 132},
                       {x + flare, hem}},
                      Brush::Linear({x - 14, 0}, Color::Hex(cloth), {x + 16, 0}, Color::Hex(cloth).Shaded(0.7f)));
        // The lowest piece is at 173 + 6 = 179, just above the shelf that ends at 178, and the
        // others follow 6 apart. A count of 0 leaves the place empty.
        for (int fold = random.Range(0, 4); fold > 0; --fold)
            paint.Box({x - 11, 173.f + 6.f * float(fold), 22, 5}, Color::Hex(random.Pick(kCloths)), 2.f);
        x += 28.f;
    }
    paint.Box(Area(22, 174, 234, 178), kFrameWhite);
    // A second, much thinner coat: the first lies behind the clothes, this one puts them behind
    // the glass.
    Glaze(paint, pane, 0.12f);
    Recess(paint, pane);
}

/// Arched wooden doors, glazed above the waist.
void PaintCafe(Painter& paint) {
    for (const float x : {22.f, 140.f}) {
        // Begins 50 below the swatch so that the lower rounded corners fall outside it and only
        // the upper ones show, as an arch.
        paint.Box({x - 7, -50, 108, 286}, kFrameWhite, 50.f);
        paint.Box({x, -50, 94, 279}, kWood, 44.f);
        Window(paint, {x + 10, 84, 74, 104}, {2, 3}, kWood);
        PanelledDoor(paint, {x + 4, 0, 86, 76}, 2, kWood);
    }
}

/// Sun, hills and sea, as the neighbourhood paints them on its walls.
void PaintMural(Painter& paint) {
    const auto band = [&](float level, float swell, float turns, std::uint32_t color) {
        // The function gives the height above the wave, negative below it, where the colour goes.
        // `turns` must be whole: the sine is then 0 at both x = 0 and x = 256, and bays side by
        // side join up.
        paint.Shape(
            paint.Area(), [=](Vec2 at) { return at.y - level - swell * std::sin(2.f * kPi * turns * at.x / 256.f); },
            Color::Hex(color));
    };
    paint.Fill(Brush::Linear({0, 90}, Color::Hex(0xffc94a), {0, 256}, Color::Hex(0xf0684a)));
    paint.Disc({176, 168}, 52, Color::Hex(0xfff0b0));
    band(130, 36, 1, 0x2c8a52);
    // The next band has the same swell and turns but lies 10 lower, so an even strip of this one
    // stays visible along its crest.
    band(76, 12, 3, 0xf8f4ea);
    band(66, 12, 3, 0x1fa8a8);
    band(30, 10, 4, 0x147474);
}

void PaintClock(Painter& paint) {
    const Vec2 middle(128);
    paint.Disc(middle, 122, kStone);
    paint.Disc(middle, 106, kFrameWhite);
    for (float hour = 0.f; hour < 12.f; ++hour)
        paint.Line(middle + DirectionOf(30.f * hour) * 80.f, middle + DirectionOf(30.f * hour) * 96.f, 7, kIron);
    // Clockwise from twelve, the hands read ten past ten: 10 * 30 + 10 / 2 = 305 for the hour and
    // 10 * 6 = 60 for the minutes.
    paint.Line(middle, middle + DirectionOf(305.f) * 52.f, 11, kIron);
    paint.Line(middle, middle + DirectionOf(60.f) * 80.f, 8, kIron);
}

void PaintPump(Painter& paint) {
    paint.Box(Area(0, 120, 256, 224), kFrameWhite);
    Window(paint, Area(50, 168, 206, 210), {1, 3}, kIron);
    float x = 48.f;
    for (const std::uint32_t grade : {0xe8452f, 0x4aa84e, 0xf6c434}) {
        // Painted before its coloured box, which hides the upper end of the line. The boxes start
        // at 48, 108 and 168 and are 40 wide, so the middle one is centred at 128.
        paint.Line({x + 20, 130}, {x + 20, 36}, 9, kIron);
        paint.Box({x, 126, 40, 26}, Color::Hex(grade), 5);
        x += 60.f;
    }
    paint.Box(Area(0, 0, 256, 16), kIron);
}

}  // namespace

void PaintFacade(Swatch& swatch, Surface surface) {
    // Depends on the order of the enumeration: facade surfaces must stay between these two, or
    // they are left unpainted.
    if (surface < Surface::CurtainWall || surface > Surface::Pump) return;
    PaintMaterial(swatch, surface == Surface::BrickWindow    ? Surface::Brick
                          : surface == Surface::WarehouseBay ? Surface::Corrugated
                                                             : Surface::Plaster);
    Painter& paint = swatch.fixed;
    switch (surface) {
        case Surface::CurtainWall:
        case Surface::OfficeBay: return PaintOfficeBays(swatch, surface);
        case Surface::BalconyBay: return PaintBalcony(swatch);
        case Surface::WindowBay:
            Window(paint, Area(62, 92, 194, 200), {2, 1}, kFrameWhite);
            // A half-drawn blind over the top 24 pixels of the glass, so it has to follow the
            // window.
            Slats(paint, Area(62, 176, 194, 200), Color::Hex(0xd8d2c2), 6.f);
            swatch.tinted.Box({0, 0, 256, 10}, Swatch::Grey(0.86f));
            return Sill(swatch, 50, 206, 88);
        case Surface::ColonialWindow:
            Surround(swatch, Area(84, 66, 172, 196));
            paint.Box(Area(84, 66, 172, 196), kShutterGreen);
            Window(paint, Area(94, 76, 162, 186), {3, 4}, kFrameWhite, 3.f);
            return Sill(swatch, 64, 192, 56);
        case Surface::ColonialDoor:
            paint.Box(Area(0, 0, 256, 34), kStone);
            Surround(swatch, Area(80, 0, 176, 200));
            PanelledDoor(paint, Area(80, 0, 176, 164), 2, kShutterGreen);
            // With its frame of 5 this fills the opening exactly, from 80 to 176 across and from
            // the top of the door at 164 to 200.
            return Window(paint, Area(85, 169, 171, 195), {4, 1}, kShutterGreen);
        case Surface::ShutteredWindow:
            Shadow(swatch.tinted, 0, 256, 256, 44, 0.25f);
            Window(paint, Area(88, 92, 168, 188), {2, 3}, kFrameWhite);
            // From 87 up to 193, the same as the window with its frame, and 1 pixel clear of it on
            // either side.
            for (const float x : {44.f, 174.f}) Slats(paint, {x, 87, 38, 106}, kWood, 8.f);
            return Sill(swatch, 76, 180, 87);
        case Surface::BrickWindow:
            paint.Box(Area(0, 234, 256, 256), kStone);
            paint.Box(Area(70, 190, 186, 202), kStone);
            return Window(paint, Area(84, 100, 172, 184), {2, 1}, kAluminium);
        case Surface::HouseDoor:
            Shadow(swatch.tinted, 0, 256, 256, 44, 0.25f);
            paint.Box(Area(82, 0, 174, 192), kFrameWhite);
            PanelledDoor(paint, Area(90, 0, 166, 184), 1, kWood);
            return paint.Disc({156, 86}, 4, Color::Hex(0xe0b84a));
        case Surface::Gate:
            Slats(swatch.tinted, Area(0, 0, 256, 256), kWhite, 21.f);
            for (const float x : {0.f, 128.f}) swatch.tinted.Frame({x, 0, 128, 256}, 6.f, Swatch::Grey(0.74f));
            return;
        case Surface::WarehouseBay:
            paint.Box(Area(0, 0, 256, 52), Color::Hex(0xb4ada0));
            Shadow(paint, 0, 256, 52, 8, 0.3f);
            return Window(paint, Area(36, 190, 220, 226), {6, 1}, kAluminium, 3.f);
        case Surface::RollerDoor:
            Slats(paint, Area(16, 0, 240, 238), Color::Hex(0xa9aca8), 9.f);
            paint.Box(Area(112, 16, 144, 22), kIron);
            return Recess(paint, Area(16, 0, 240, 238));
        case Surface::ShopWindow: return PaintShopWindow(paint);
        case Surface::ShopCounter: return PaintShopCounter(paint);
        case Surface::Boutique: return PaintBoutique(paint);
        case Surface::Cafe: return PaintCafe(paint);
        case Surface::Lobby:
            Window(paint, Area(30, 8, 226, 206), {3, 1}, kIron);
            return paint.Box(Area(30, 150, 226, 155), kIron);
        case Surface::Mural: return PaintMural(paint);
        case Surface::Clock: return PaintClock(paint);
        case Surface::Pump: return PaintPump(paint);
        default: return;
    }
}

}  // namespace art::city
