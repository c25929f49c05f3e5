/*
 * Paints the town views and the taxi in code and shows the views behind screens. The views come
 * from one data file, read once; ViewPainter draws one of them from back to front, with y counted
 * upwards from the foot of the picture. Picture shares a painted view between the screens that
 * hold it, and lets it go when none does. AddBackdrop makes the widget, and HeldView takes and
 * drops the picture as the widget comes into sight and leaves it.
 */
#include "content/ui/Postcard.h"

#include <map>

#include "art/paint/Painter.h"
#include "engine/data/DataFile.h"
#include "engine/math/Random.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

using namespace engine;
using namespace art;

namespace content::Postcard {

namespace {

// Pixels. Everything that matters stands in the middle 960, which a 4:3 screen shows.
constexpr float kWidth = 1792, kHeight = 720, kMiddle = kWidth / 2;
// The kerb is at 720 * 0.125 = 90, below the promenade at 112 and the horizon at 232.
constexpr float kHorizon = 232, kPromenade = 112, kKerb = kHeight * kRoadShare;
constexpr Color kLamp = Color::Hex(0xFFD98A);

struct View {
    int seed = 0;
    Gradient sky;
    InRange<Vec3, 0.f, kWidth> sun;  ///< x, y and radius, inside the picture
    Color sunColor, sea, ink;
    InRange<float, 0.f, 1.f> litWindows = 0.f;  ///< their share
    InRange<int, 0, 1000> stars = 0;
};

void ReadData(const DataNode& node, View& view) {
    node.Read("seed", view.seed);
    node.Read("sky", view.sky);
    node.Read("sun", view.sun);
    node.Read("sunColor", view.sunColor);
    node.Read("sea", view.sea);
    node.Read("ink", view.ink);
    node.Read("litWindows", view.litWindows);
    node.Read("stars", view.stars);
}

const std::vector<View>& Views() {
    static const std::vector<View> views = [] {
        const DataNode file = DataFile::Load("shell/postcards.json");
        // Taxi and AddBackdrop take the first view without a check, so an empty list has to be
        // refused here.
        file.Require(file.Raw().Count() > 0, "at least one view");
        return file.List<View>();
    }();
    return views;
}

struct Dome {
    float x, halfWidth, height;  ///< x from the middle of the picture
};

// Paints a single view, once. The random numbers are seeded from the view, so a view comes out the
// same each time it is repainted; one more or one fewer draw from random_ changes everything
// painted after it. It keeps a reference to the view, which must outlive it; those from Views()
// do.
class ViewPainter {
public:
    explicit ViewPainter(const View& view) : view_(view), random_(view.seed), canvas_(kWidth, kHeight) {}

    // Later calls paint over earlier ones, and they also share one run of random numbers, so
    // changing their order alters both the layers and the shapes.
    Image Paint() {
        Sky();
        Hills({{-720, 300, 190}, {-330, 170, 130}, {330, 200, 95}, {760, 290, 210}}, 0.3f);
        Hills({{-560, 150, 150}, {235, 62, 172}, {345, 85, 84}, {600, 170, 120}}, 0.52f);
        Sea();
        Skyline(0.68f, 150);
        Skyline(0.84f, 95);
        Street();
        for (const float x : {-850.f, -560.f, -440.f, 470.f, 590.f, 830.f}) Palm(kMiddle + x);
        return canvas_.ToImage();
    }

private:
    /// From the haze at the horizon (0) to the silhouettes close by (1).
    Color AtNearness(float nearness) const { return Lerp(view_.sky.Evaluate(0.45f), view_.ink, nearness); }

    void Glow(Vec2 center, float radius, Color color) {
        canvas_.Disc(center, radius, Brush([=](Vec2 at) {
                         // Squaring makes the light fall off quickly: halfway to the rim, left is
                         // 0.5 and a quarter of the alpha remains.
                         const float left = Clamp01(1.f - Distance(at, center) / radius);
                         return color.WithAlpha(color.a * left * left);
                     }));
    }

    void Sky() {
        // One row of pixels at a time, with the gradient's 0 at the horizon and its end at the top
        // edge.
        for (float y = kHorizon; y < kHeight; ++y) {
            canvas_.Box({0, y, kWidth, 1}, view_.sky.Evaluate(InverseLerp(kHorizon, kHeight, y)));
        }
        for (int star = 0; star < view_.stars; ++star) {
            const Vec2 at{random_.Range(0.f, kWidth), random_.Range(440.f, kHeight)};
            // Stars fade towards the horizon: at y = 580, halfway between 440 and 720, the alpha
            // is 0.5 * 0.8 = 0.4.
            canvas_.Disc(at, random_.Range(0.6f, 1.4f), kWhite.WithAlpha(InverseLerp(440, kHeight, at.y) * 0.8f));
        }
        const Vec3 sun = view_.sun;
        Glow(sun, sun.z * 4.5f, view_.sunColor.WithAlpha(0.55f));
        canvas_.Disc(sun, sun.z, view_.sunColor);
        // Drawn after the sun, so the clouds pass in front of it. Each is a long bar with a
        // shorter one on top.
        for (int cloud = 0; cloud < 16; ++cloud) {
            const float x = random_.Range(-100.f, kWidth), y = random_.Range(290.f, 430.f);
            const float length = random_.Range(120.f, 300.f);
            const Color color = view_.sunColor.WithAlpha(random_.Range(0.08f, 0.16f));
            canvas_.Box({x, y, length, 10}, color, 5);
            canvas_.Box({x + length * 0.3f, y + 10, length * 0.5f, 8}, color, 4);
        }
    }

    void Hills(std::initializer_list<Dome> domes, float nearness) {
        const Brush slope =
            Brush::Linear({0, kHorizon}, AtNearness(nearness - 0.14f), {0, kHorizon + 180}, AtNearness(nearness));
        for (float x = 0; x < kWidth; ++x) {
            float height = 0;
            for (const Dome& dome : domes) {
                // The distance has to be positive, as a negative base with the power 2.6 gives no
                // number. A dome has its full height in the middle, exp(-1) or 37% of it at
                // halfWidth, and next to nothing at twice that. Domes that overlap add up.
                const float away = std::abs(x - kMiddle - dome.x) / dome.halfWidth;
                height += dome.height * std::exp(-std::pow(away, 2.6f));
            }
            height *= 0.92f + 0.12f * Noise(x / 60.f, nearness * 10.f);
            const auto above = [top = kHorizon + height](Vec2 at) { return at.y - top; };
            // The ridge is drawn as columns one pixel wide, each clipped to itself so that it
            // cannot spill into its neighbours.
            canvas_.Clip({x, kHorizon, 1, height + 2});
            canvas_.Shape({x, kHorizon, 1, height + 2}, above, slope);
        }
        // Opens the clip to the whole picture again; otherwise all later painting would be
        // confined to the last column.
        canvas_.Clip(canvas_.Area());
    }

    void Sea() {
        const Color far = Lerp(view_.sky.Evaluate(0.2f), view_.sea, 0.35f);
        canvas_.Box({0, kPromenade, kWidth, kHorizon - kPromenade},
                    Brush::Linear({0, kHorizon}, far, {0, kPromenade}, view_.sea));
        // The sun's glitter, in strips from y = 227 down to 115. The sideways shift grows with
        // nearness, so the strips start right under the sun and scatter by up to 30 pixels towards
        // the shore, while they fade from about 0.75 to 0.15.
        for (float y = kHorizon - 5; y > kPromenade; y -= 7) {
            const float nearness = InverseLerp(kHorizon, kPromenade, y);
            const float length = view_.sun->z * random_.Range(0.9f, 2.4f) * (1.f - 0.4f * nearness);
            const float x = view_.sun->x - length / 2 + random_.Range(-30.f, 30.f) * nearness;
            canvas_.Box({x, y, length, 3}, view_.sunColor.WithAlpha(0.75f - 0.6f * nearness), 1.5f);
        }
    }

    /// Blocks on both shores, growing taller away from the mouth of the bay.
    void Skyline(float nearness, float tallest) {
        // A nearer row stands lower in the picture: 0.68 puts its foot at 218 and 0.84 at 191.
        const float shore = kHorizon - (nearness - 0.6f) * 170.f;
        for (const float side : {-1.f, 1.f}) {
            // The gap is lopsided, 170 pixels to the left of the middle and 300 to the right for
            // the far row. The nearer row at 0.84 starts 112 further out, which leaves the far one
            // in view.
            const float mouth = (side < 0 ? 170.f : 300.f) + (nearness - 0.68f) * 700.f;
            for (float out = mouth; out < kMiddle;) {
                const float width = std::round(random_.Range(26.f, 56.f));
                // At the mouth the last factor is 30 / 250 = 0.12, so with `tallest` at 150 a
                // block is 22 to 34 high; 220 pixels further out the factor is 1 and the range 68
                // to 166.
                const float height =
                    16 + tallest * random_.Range(0.35f, 1.f) * InverseLerp(mouth - 30, mouth + 220, out);
                // `out` is the edge nearer the bay. On the left shore the block extends away from
                // it to the left, so its width is taken off to get the left edge.
                const float left = std::round(kMiddle + side * out - (side < 0 ? width : 0));
                Building({left, std::round(shore), width, std::round(height)},
                         AtNearness(nearness + random_.Range(-0.03f, 0.03f)));
                // Blocks overlap by one pixel, so that no sky shows between them.
                out += width - 1;
            }
        }
    }

    void Building(Rect block, Color color) {
        canvas_.Box(block, color);
        // The reflection hangs below the foot of the block, 40% as high, and fades to nothing at
        // its lower end.
        const Rect reflection{block.x, block.y - block.height * 0.4f, block.width, block.height * 0.4f};
        canvas_.Box(reflection,
                    Brush::Linear({0, block.y}, color.WithAlpha(0.6f), {0, reflection.y}, color.WithAlpha(0)));
        if (random_.Chance(0.4f)) canvas_.Box({block.x + 6, block.y + block.height, block.width * 0.4f, 6}, color);
        for (float y = block.y + 8; y < block.y + block.height - 8; y += 9) {
            // The limits keep windows off the walls: a block 26 wide gets columns at 5, 12 and 19,
            // and the last one ends at 22.
            for (float x = block.x + 5; x < block.x + block.width - 6; x += 7) {
                if (random_.Chance(view_.litWindows))
                    canvas_.Box({x, y, 3, 4}, kLamp.WithAlpha(random_.Range(0.4f, 0.95f)));
            }
        }
    }

    void Street() {
        canvas_.Box({0, 0, kWidth, kKerb}, Brush::Linear({0, kKerb}, AtNearness(0.9f), {0, 0}, view_.ink));
        canvas_.Box({0, kKerb, kWidth, kPromenade - kKerb}, view_.ink);
        canvas_.Box({0, kKerb - 1, kWidth, 2}, AtNearness(0.68f));
        canvas_.Box({0, kPromenade + 18, kWidth, 3}, view_.ink);
        for (float x = 0; x < kWidth; x += 16) canvas_.Box({x, kPromenade, 3, 18}, view_.ink);
        for (float x = 20; x < kWidth; x += 112) {
            // The lane paint fades towards the corners, where the loading screen writes.
            const float light = InverseLerp(280, 60, std::abs(x + 28 - kMiddle));
            // Full strength up to 60 pixels from the middle of the picture and gone at 280; at 170
            // the alpha is half of 0.35. The 28 is half a dash, so distance is measured from the
            // dash's centre.
            canvas_.Box({x, 34, 56, 3}, kLamp.WithAlpha(0.35f * light), 1.5f);
        }
        for (const float x : {-700.f, -270.f, 170.f, 710.f}) {
            const Vec2 lamp{kMiddle + x, kPromenade + 96};
            canvas_.Line({lamp.x, kPromenade}, lamp, 4, view_.ink);
            // The glow follows the share of lit windows: 0.1 gives an alpha of 0.3, and from about
            // 0.23 it stays at 0.7. A view without lit windows has no glow, though the lamp itself
            // is still drawn.
            Glow(lamp, 46, kLamp.WithAlpha(std::min(view_.litWindows * 3.f, 0.7f)));
            canvas_.Disc(lamp, 7, kLamp);
        }
    }

    void Palm(float x) {
        // The sign makes a palm lean towards the middle of the picture from either side.
        const float height = random_.Range(230.f, 340.f), lean = random_.Range(20.f, 60.f) * Sign(kMiddle - x);
        const Vec2 foot{x, kPromenade}, crown{x + lean, kPromenade + height};
        // The lean grows with the square of t, so the trunk rises almost straight and bends near
        // the top: halfway up it has made a quarter of its lean.
        const auto trunk = [&](float t) { return foot + Vec2(lean * t * t, height * t); };
        constexpr int kSegments = 12, kFronds = 10;
        for (float i = 0; i < kSegments; ++i) {
            canvas_.Line(trunk(i / kSegments), trunk((i + 1) / kSegments), Lerp(13.f, 7.f, i / kSegments), view_.ink);
        }
        for (float i = 0; i < kFronds; ++i) {
            // Ten fronds spread over 220 degrees stand about 24 apart. The jitter of 8 either way
            // is too small for neighbours to change places.
            const float angle = (Lerp(-20.f, 200.f, i / (kFronds - 1)) + random_.Range(-8.f, 8.f)) * kDegToRad;
            Frond(crown, Vec2(std::cos(angle), std::sin(angle)) * random_.Range(95.f, 120.f));
        }
    }

    /// A rib that starts along `reach` and droops, with leaflets on both sides.
    void Frond(Vec2 crown, Vec2 reach) {
        constexpr float kStep = 1.f / 18, kDroop = 46.f;
        const auto rib = [&](float t) { return crown + reach * t - Vec2(0, kDroop * t * t); };
        for (float t = 0; t < 1.f; t += kStep) {
            const Vec2 along = Normalized(rib(t + kStep) - rib(t)), across{-along.y, along.x};
            // Leaflets are short at both ends of the rib and longest near its middle: about 6
            // pixels at t = 0, 17 at 0.46 and 3 at the tip.
            const float length = 17.f * std::sin(kPi * (0.12f + 0.82f * t));
            canvas_.Line(rib(t), rib(t + kStep), 3, view_.ink);
            for (const float side : {-1.f, 1.f}) {
                const Vec2 tip = rib(t) + (across * side * 0.8f + along * 0.7f - Vec2(0, 0.35f)) * length;
                canvas_.Polygon({rib(t), rib(t + kStep * 1.3f), tip}, view_.ink);
            }
        }
    }

    const View& view_;
    Random random_;
    Painter canvas_;
};

Image PaintTaxi() {
    const Color ink = Views().front().ink, glass = Color::Hex(0x3B2B5E), paint = Color::Hex(0xFFC22E);
    Painter canvas(720, 150, paint.WithAlpha(0));
    // The headlight beam goes first, so that the body covers its near end. It has faded out by x =
    // 700, before the picture's edge.
    canvas.Polygon({{330, 60}, {720, 84}, {720, 0}, {560, 0}, {330, 50}},
                   Brush::Linear({330, 0}, kLamp.WithAlpha(0.5f), {700, 0}, kLamp.WithAlpha(0)));

    const Brush body = Brush::Linear({0, 110}, paint, {0, 24}, Color::Hex(0xD9791A));
    // The last point repeats the first, which closes the line drawn round the body; its width of
    // 10 thickens the shape and softens the corners.
    const std::vector<Vec2> outline{{20, 32},   {14, 46},  {18, 72},  {64, 78},  {100, 108}, {124, 114}, {184, 114},
                                    {204, 108}, {244, 78}, {306, 70}, {328, 60}, {332, 42},  {326, 32},  {20, 32}};
    canvas.Polygon(outline, body);
    canvas.Polyline(outline, 10, body);
    canvas.Polygon({{78, 80}, {106, 105}, {124, 109}, {152, 109}, {152, 80}}, glass);
    canvas.Polygon({{160, 80}, {160, 109}, {184, 109}, {200, 104}, {232, 80}}, glass);
    canvas.Box({136, 119, 40, 13}, Color::Hex(0xFFF6DC), 5);
    canvas.Box({314, 52, 22, 11}, Color::Hex(0xFFF6DC), 5);
    canvas.Box({10, 56, 14, 13}, Color::Hex(0xFF3B3B), 4);
    // Two rows of chequers: even squares sit at y = 54 and odd ones at 61, each 7 further right,
    // from x = 122 to 220.
    for (int square = 0; square < 14; ++square) canvas.Box({122.f + square * 7, 54.f + square % 2 * 7, 7, 7}, ink);

    for (const float x : {80.f, 268.f}) {
        canvas.Disc({x, 30}, 29, ink);
        canvas.Disc({x, 28}, 26, Color::Hex(0x07050F));
        canvas.Disc({x, 28}, 15, Color::Hex(0xB9B0CC));
        canvas.Disc({x, 28}, 5, ink);
    }
    return canvas.ToImage();
}

}  // namespace

int Count() {
    return int(Views().size());
}

std::shared_ptr<Texture> Picture(int index) {
    // At 5 MiB each, and as much again on the graphics card, a picture is kept only while a screen holds it.
    static std::map<int, std::weak_ptr<Texture>> shown;
    // The map holds weak references, so this succeeds while someone still has the picture. The
    // caller must keep the returned pointer, or the next call paints it anew.
    if (const auto picture = shown[index].lock()) return picture;
    // at() throws on an index outside the list, before anything is stored for it.
    const auto picture =
        std::make_shared<Texture>(ViewPainter(Views().at(index)).Paint(), Sampling{Wrap::Clamp, Filter::Linear});
    shown[index] = picture;
    return picture;
}

// Nothing is cached here: each call paints a new texture, which belongs to the caller.
std::shared_ptr<Texture> Taxi() {
    return std::make_shared<Texture>(PaintTaxi(), Sampling{Wrap::Clamp});
}

namespace {

/// Holds its view only while it can be seen. Some screens stay built, and hidden, for the whole game (the consent,
/// welcome and conflict screens), and the graphics card's copy of the view would stay with them.
class HeldView final : public Component {
public:
    // AddBackdrop sets this after the component is added, so it is read in Hold and not in
    // OnCreate.
    int view = 0;

private:
    void OnCreate() override { image_ = object().Get<ui::RawImage>(); }
    void LateUpdate() override { Hold(Seen()); }
    // Covers an object that is switched off, for which LateUpdate no longer runs.
    void OnDisable() override { Hold(false); }

    bool Seen() const {
        // A parent with alpha 0 hides everything below it, so the walk goes from this object up to
        // the root.
        for (Ref<Transform> at = transform(); at; at = at->Parent())
            if (const Ref<ui::CanvasGroup> group = at->object().Get<ui::CanvasGroup>(); group && group->Alpha() <= 0.f)
                return false;
        return true;
    }
    void Hold(bool hold) {
        // Acts on a change alone, by comparing the wish with whether a texture is set. That spares
        // a call to Picture each frame, and clearing the texture gives up this widget's share of
        // it.
        if (image_ && hold != (image_->GetTexture() != nullptr)) image_->SetTexture(hold ? Picture(view) : nullptr);
    }

    Ref<ui::RawImage> image_;
};

}  // namespace

Widget AddBackdrop(Widget screen, std::optional<int> view) {
    // The plain ground lies behind the picture, so the screen is covered even while no texture is
    // set.
    screen.Panel("ground", Views().front().ink).Fill().Blocking();
    // Far wider than any screen, so that the height decides the picture's size.
    const Widget backdrop = screen.Picture("backdrop").Fill({-2 * kWidth, 0});
    backdrop.As<ui::Image>().SetPreserveAspect(true);
    if (view) backdrop.Add<HeldView>().view = *view;
    return backdrop;
}

}  // namespace content::Postcard
