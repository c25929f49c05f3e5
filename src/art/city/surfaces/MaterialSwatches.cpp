/*
 * Paints the plain materials and the cut-out shapes of the town's texture, mostly in greys that
 * leave the hue to the vertex colour. PaintMaterial works on `tinted`, except for the stripes,
 * which keep their own colour in `fixed`; PaintCutOut draws its shapes in `fixed` and uses
 * `tinted` for the colour behind them. The helpers keep no state between calls: those that need
 * chance start a Random from a constant, and ScatterLeaves goes on with its caller's. The regular
 * patterns fit a whole number of times into the 256 pixels, so that a layer joins up with itself.
 */
#include "art/city/surfaces/Swatch.h"
#include "engine/math/Random.h"

namespace art::city {

using namespace engine;

namespace {

constexpr float kSize = Swatch::kSize;
constexpr auto Grey = [](float level, float alpha = 1.f) { return Swatch::Grey(level, alpha); };

struct Courses {
    int columns, rows;
    float joint, rounding;  ///< pixels
    float jointShade, variation;
    bool staggered;
};

void LayCourses(Painter& paint, const Courses& courses) {
    Random random(3);
    // Ten columns and sixteen rows give cells of 25.6 by 16 pixels. The joint shade fills the
    // layer first and shows wherever the smaller boxes leave it bare.
    const Vec2 cell = kSize / Vec2(courses.columns, courses.rows);
    paint.Fill(Grey(courses.jointShade));
    for (int row = 0; row < courses.rows; ++row) {
        for (int column = 0; column < courses.columns; ++column) {
            const Color shade = Grey(1.f - random.Range(0.f, courses.variation));
            const Vec2 corner =
                cell * Vec2(float(column) + (courses.staggered && row % 2 ? 0.5f : 0.f), row) + courses.joint / 2.f;
            // In a staggered odd row the last stone hangs over the right edge: with ten columns
            // and a joint of 2 it spans 244.2 to 267.8. The second pass draws it 256 pixels
            // further left, from -11.8 to 11.8 and in the same shade, so the halves meet when the
            // layer repeats. An even number of rows keeps the stagger going across the top edge.
            for (const float wrap : {0.f, kSize})
                paint.Box({corner.x - wrap, corner.y, cell.x - courses.joint, cell.y - courses.joint}, shade,
                          courses.rounding);
        }
    }
    paint.Grain(paint.Area(), 0.03f);
}

/// Small stones, dark wherever `pattern` is below zero. It gets 0..1 and is asked once for each pixel.
template <class Pattern>
void LayMosaic(Painter& paint, Color dark, Pattern pattern) {
    // The factor of 60 makes a narrow soft edge: the blend is even where the pattern is zero and
    // complete at 1/120 to either side, about two pixels if the pattern changes as fast as the
    // distance does.
    paint.Fill(Brush([&](Vec2 at) { return Lerp(dark, kWhite, 0.5f + 60.f * pattern(at / kSize)); }));
    paint.Mottle(paint.Area(), 3.f, 0.09f);
}

void Weather(Painter& paint, float shade, float blotches, float grain) {
    paint.Fill(Grey(shade));
    paint.Mottle(paint.Area(), 64.f, blotches, 1);
    paint.Mottle(paint.Area(), 2.f, grain, 2);
}

/// Upright ribs: `shade` gets 0..1 across one.
template <class Shade>
void Rib(Painter& paint, int count, Shade shade) {
    // A whole `count` lets the last rib end exactly at the layer's edge.
    paint.Fill(Brush([&](Vec2 at) { return Grey(shade(Repeat(at.x * float(count) / kSize, 1.f))); }));
}

void ScatterLeaves(Painter& paint, Random& random, int count, Vec2 middle, Vec2 reach, float length) {
    for (int i = 0; i < count; ++i) {
        // `along` is half a leaf, so a length of 22 gives a diamond 22 long and 12.1 wide. The
        // offset also sets the shade: leaves high in the clump are up to 0.1 lighter, low ones as
        // much darker.
        const Vec2 offset = random.InsideUnitCircle(), along = Normalized(random.InsideUnitCircle()) * (length / 2.f);
        const Vec2 at = middle + offset * reach, across = Vec2(-along.y, along.x) * 0.55f;
        paint.Polygon({at - along, at + across, at + along, at - across},
                      Grey(random.Range(0.72f, 0.9f) + 0.1f * offset.y));
    }
}

void PaintLeafClump(Painter& paint) {
    Random random(5);
    // Nine clumps, 40 degrees apart, close the ring. The farthest leaf reaches 78 + 38 + 11 = 127
    // pixels from the middle, just inside the layer; larger figures would cut leaves off at its
    // edge.
    for (int i = 0; i < 9; ++i)
        ScatterLeaves(paint, random, 60, Vec2(128) + DirectionOf(40.f * float(i)) * random.Range(50.f, 78.f), Vec2(38),
                      22.f);
    ScatterLeaves(paint, random, 170, Vec2(128), Vec2(62), 22.f);
}

/// Its stem runs up the middle.
void PaintFrond(Painter& paint) {
    Random random(7);
    for (float y = 14.f; y < 236.f; y += 9.f) {
        // Half the width at this height. The power moves the widest point down to about y = 82;
        // the divisor lies beyond the last leaflet, so the width never falls to zero.
        const float reach = 124.f * std::sin(kPi * std::pow(y / 262.f, 0.6f));
        for (const float side : {-1.f, 1.f})
            paint.Polygon({{128, y - 5},
                           {128 + side * reach * 0.6f, y + 5},
                           {128 + side * reach, y + 20},
                           {128 + side * reach * 0.5f, y + 11},
                           {128, y + 5}},
                          Grey(random.Range(0.74f, 1.f)));
    }
    paint.Polygon({{120, 0}, {128, 254}, {136, 0}}, Grey(1.f));
}

void PaintTuft(Painter& paint) {
    Random random(8);
    for (int blade = 0; blade < 46; ++blade) {
        // Blades lean away from the middle, more so towards the sides. A root at 206 has its tip
        // at 245, give or take 10, so the outermost blade still ends inside the 256 pixels.
        const float root = random.Range(50.f, 206.f), tip = root + 0.5f * (root - 128.f) + random.Range(-10.f, 10.f);
        paint.Polygon({{root - 7, 0}, {tip, random.Range(110.f, 245.f)}, {root + 7, 0}},
                      Grey(random.Range(0.78f, 1.f)));
    }
}

void PaintFarTree(Painter& paint) {
    Random random(9);
    const Color bark(0.5f, 0.3f, 0.36f);
    paint.Line({128, 0}, {128, 110}, 13.f, bark);
    for (const float x : {84.f, 172.f}) paint.Line({128, 70}, {x, 130}, 8.f, bark);
    for (const Vec2 clump :
         {Vec2(52, 138), Vec2(204, 138), Vec2(128, 140), Vec2(78, 184), Vec2(178, 186), Vec2(128, 206)}) {
        // The gradient is fixed to the layer, not to the disc, so lower clumps come out darker as
        // a whole: 0.66 at the centre of one at 138, 0.80 at 206.
        paint.Disc(clump, 42.f, Brush::Linear({0, 90}, Grey(0.55f), {0, 250}, Grey(0.9f)));
        ScatterLeaves(paint, random, 40, clump, Vec2(44), 14.f);
    }
}

/// The crown alone.
void PaintFarPalm(Painter& paint) {
    for (float heading = -110.f; heading <= 110.f; heading += 27.5f) {
        std::vector<Vec2> upper, lower;
        // Steps of 0.125 add up to 1 without rounding, so the ninth point, the tip, is reached. A
        // step such as 0.1 could overshoot and lose it.
        for (float t = 0.f; t <= 1.f; t += 0.125f) {
            const Vec2 at = Vec2(128, 128) + DirectionOf(heading) * Vec2(124.f, 150.f) * t - Vec2(0, 62.f * t * t);
            const Vec2 half = RightOf(DirectionOf(heading)) * (2.f + 11.f * std::sin(kPi * t));
            upper.push_back(at + half);
            lower.push_back(at - half);
        }
        // Out along one edge and back along the other; without the reversal the outline would
        // cross itself.
        upper.insert(upper.end(), lower.rbegin(), lower.rend());
        paint.Polygon(upper, Grey(0.92f - std::abs(heading) / 450.f));
    }
}

}  // namespace

void PaintMaterial(Swatch& swatch, Surface surface) {
    Painter& paint = swatch.tinted;
    // Takes turns, not radians: a whole number of them across the layer ends where it began, which
    // keeps the pattern seamless.
    const auto wave = [](float turns) { return std::sin(2.f * kPi * turns); };
    switch (surface) {
        case Surface::Asphalt: return Weather(paint, 0.92f, 0.045f, 0.07f);
        case Surface::Plaster: return Weather(paint, 0.97f, 0.03f, 0.012f);
        case Surface::Soil: Weather(paint, 0.9f, 0.06f, 0.07f); return paint.Mottle(paint.Area(), 12.f, 0.06f, 3);
        case Surface::Cobbles: return LayCourses(paint, {10, 16, 2.5f, 5.f, 0.6f, 0.22f, true});
        case Surface::Slabs: return LayCourses(paint, {4, 4, 2.f, 1.f, 0.72f, 0.09f, false});
        case Surface::Brick: return LayCourses(paint, {10, 16, 2.f, 0.f, 0.72f, 0.17f, true});
        case Surface::Planks: return LayCourses(paint, {12, 1, 2.5f, 0.f, 0.5f, 0.2f, false});
        case Surface::Waves:
            return LayMosaic(paint, Grey(0.27f),
                             [&](Vec2 at) { return 0.08f * wave(2.f * at.y + 0.32f * wave(at.x)); });
        case Surface::Diamonds:
            return LayMosaic(paint, Color(0.68f, 0.42f, 0.36f), [&](Vec2 at) {
                // Summed over both axes, the distance has diamonds for contours. The smaller of
                // the two terms joins two dark shapes: a band from 0.37 to 0.47 and a core below
                // 0.14.
                const float fromMiddle = std::abs(at.x - 0.5f) + std::abs(at.y - 0.5f);
                return std::min(std::abs(fromMiddle - 0.42f) - 0.05f, fromMiddle - 0.14f);
            });
        case Surface::RoofTiles:
            LayCourses(paint, {12, 8, 0.f, 0.f, 1.f, 0.18f, false});
            // Six turns give twelve humps once the sign is dropped, one for each of the twelve
            // columns just laid, and the eight laps match the eight rows; change these numbers
            // together. The black has an alpha of 0.58 at most, deepest in the furrows and at the
            // upper end of a row.
            paint.Fill(Brush([&](Vec2 at) {
                const float furrow = 1.f - std::abs(wave(6.f * at.x / kSize)), lap = Repeat(8.f * at.y / kSize, 1.f);
                return Grey(0.f, 0.38f * furrow * furrow + 0.2f * lap * lap * lap);
            }));
            return paint.Mottle(paint.Area(), 64.f, 0.07f);
        case Surface::Corrugated:
            Rib(paint, 14, [&](float across) { return 0.89f + 0.09f * wave(across); });
            return paint.Mottle(paint.Area(), 64.f, 0.04f);
        case Surface::Stripes:
            // Margins of 16 on both sides of a 32 pixel stripe leave gaps of 32, also across the
            // layer's edge. The gaps stay in `tinted` and so take the vertex colour.
            for (float x = 0.f; x < kSize; x += 64.f) swatch.fixed.Box({x + 16, 0, 32, kSize}, Color::Hex(0xfbf5e6));
            return;
        case Surface::Foliage: Weather(paint, 0.76f, 0.1f, 0.f); return paint.Mottle(paint.Area(), 9.f, 0.3f, 4);
        case Surface::Bark:
            paint.Fill(Brush([&](Vec2 at) { return Grey(0.78f + 0.2f * Repeat(20.f * at.y / kSize, 1.f)); }));
            return paint.Mottle(paint.Area(), 12.f, 0.07f);
        default: return;
    }
}

void PaintCutOut(Swatch& swatch, Surface surface) {
    // The fill below covers the whole of `tinted`; without this check it would wipe out the
    // materials that PaintSurfaces has painted before.
    if (!IsCutOut(surface)) return;
    swatch.tinted.Fill(Grey(0.78f));
    Painter& paint = swatch.fixed;
    switch (surface) {
        case Surface::Leaves: return PaintLeafClump(paint);
        case Surface::Frond: return PaintFrond(paint);
        case Surface::Tuft: return PaintTuft(paint);
        case Surface::FarTree: return PaintFarTree(paint);
        case Surface::FarPalm: return PaintFarPalm(paint);
        case Surface::Railing:
            for (float x = 10.f; x < kSize; x += 32.f) paint.Box({x, 0, 11, 250}, kWhite, 4.f);
            for (const float y : {14.f, 206.f}) paint.Box({0, y, kSize, 18}, kWhite);
            return;
        case Surface::Bunting: {
            constexpr std::uint32_t kFlags[] = {0xe8372c, 0xffd026, 0x1f9be0, 0x2fb457};
            float x = 7.f;
            for (const std::uint32_t flag : kFlags) {
                // The strip behind a flag gets the flag's colour too, 7 + 50 + 7 = 64 pixels wide,
                // so that no grey mixes in where the alpha fades at the flag's edge.
                swatch.tinted.Box({x - 7, 0, 64, kSize}, Color::Hex(flag));
                paint.Polygon({{x, 240}, {x + 50, 240}, {x + 50, 10}, {x + 25, 90}, {x, 10}}, Color::Hex(flag));
                x += 64.f;
            }
            // Drawn last, so that it covers the flags' upper edges at 240.
            return paint.Box({0, 232, kSize, 14}, kWhite);
        }
        default: return;
    }
}

}  // namespace art::city
