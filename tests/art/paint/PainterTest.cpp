/*
 * Tests Painter by the pixels it leaves behind. Shapes and text are measured by their summed
 * alpha, which for opaque paint on a clear ground is the area covered. Edge pixels and a picture
 * painted on demand are compared exactly.
 */
#include "art/paint/Painter.h"
#include "engine/render/Image.h"
#include "support/Play.h"

using namespace art;
using namespace engine;

namespace {

float Ink(const Painter& painter) {
    float sum = 0.f;
    for (int y = 0; y < painter.Height(); ++y)
        for (int x = 0; x < painter.Width(); ++x) sum += painter.Pixel(x, y).a;
    // A pixel that is half covered counts as a half, so edges between pixels are measured too.
    return sum;
}

TEST(Painter, ShapesCoverTheirAreaAndStayInsideThePicture) {
    const std::pair<std::function<void(Painter&)>, float> cases[] = {
        {[](Painter& p) {
             p.Disc({20.3f, 20.6f}, 10, kWhite);
         },
         kPi * 100},
        {[](Painter& p) {
             // The width straddles the radius: from 9 to 11 the area is 121 - 81 = 40 times pi.
             p.Ring({20, 20}, 10, 2, kWhite);
         },
         kPi * 40},
        {[](Painter& p) {
             // Only 10 columns and 9.5 rows lie inside the picture, hence 95.
             p.Box({-50, 30.5f, 60, 100}, kWhite);
         },
         95},
        {[](Painter& p) {
             // The border lies inside the rectangle: 20 x 20 less 16 x 16 is 144.
             p.Frame({5, 5, 20, 20}, 2, kWhite);
         },
         144},
        {[](Painter& p) {
             // The round ends add a full disc of radius 2 to the 20 x 4 body.
             p.Line({10, 10}, {30, 10}, 4, kWhite);
         },
         80 + kPi * 4},
        {[](Painter& p) {
             p.Polygon({{0, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 20}, {0, 20}}, kWhite);
         },
         300},
        {[](Painter& p) {
             p.Clip({4, 4, 6, 5}), p.Fill(kWhite);
         },
         30},
    };
    for (const auto& [draw, area] : cases) {
        Painter painter(40, 40);
        draw(painter);
        EXPECT_NEAR(Ink(painter), area, area * 0.02f);
    }
}

TEST(Painter, AnEdgeOnAClearGroundKeepsItsColourAndRowZeroIsTheBottom) {
    Painter painter(4, 4);
    // The box covers row 0 fully and row 1 by half. That half shows only in the alpha, 128 of 255,
    // while the red stays at 255 and is not darkened by the clear ground.
    painter.Box({0, 0, 4, 1.5f}, Color{1, 0, 0});
    const Image image = painter.ToImage();
    EXPECT_EQ(image.At(2, 0), Pixel(255, 0, 0, 255));
    EXPECT_EQ(image.At(2, 1), Pixel(255, 0, 0, 128));
    EXPECT_EQ(image.At(2, 3).a, 0);
}

TEST(Painter, LongTextShrinksIntoItsArea) {
    Painter painter(200, 40);
    painter.Text({50, 0, 100, 40}, "Padaria São João", {.size = 40.f});
    const float written = Ink(painter);
    EXPECT_GT(written, 100.f);
    // Covers the text's area and 2 pixels more on each side. The sum then equals the box alone
    // only if no ink lies outside it.
    painter.Box({48, 0, 104, 40}, kWhite);
    EXPECT_FLOAT_EQ(Ink(painter), 104.f * 40.f);
}

TEST(Painter, APictureLeftForItsFirstDrawingIsTheOneThatWouldBePaintedAtOnce) {
    const auto paint = [](Painter& painter) {
        painter.Disc({20, 12}, 9, Color::Hex(0x2a6fd1));
        painter.Text({0, 0, 40, 24}, "Táxi", {.size = 14.f, .color = kWhite});
    };
    Painter now(40, 24, kBlack.WithAlpha(0.f));
    paint(now);
    const auto later = PaintWhenDrawn(40, 24, kBlack.WithAlpha(0.f), paint, {.wrap = Wrap::Clamp});
    EXPECT_EQ(later->Size(), Int2(40, 24));
    EXPECT_EQ(later->GetSampling().wrap, Wrap::Clamp);
    // Both pictures come from the same function on the same ground, so a difference can only come
    // from painting later.
    EXPECT_EQ(later->Pixels().pixels, now.ToImage().pixels);
}

}  // namespace
