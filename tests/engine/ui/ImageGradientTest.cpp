/*
 * Builds an image's quads directly and reads the corner colours to check how a gradient's angle,
 * end colours and enabled flag reach the geometry. At finds the colour at a given corner, Near
 * compares it within a small tolerance, and the test runs both over a table of angles. No canvas
 * or painting is involved.
 */
#include "engine/ui/Image.h"
#include "support/Play.h"

using namespace engine;
using namespace engine::ui;

namespace {

/// A plain square, so that every corner of every quad shows the gradient's factor there.
struct Square : Image {
    using Image::Build;
};

/// The colour at the corner of the built square nearest to a point of its 0..1 rectangle.
Color At(const Square& image, Vec2 point) {
    // Points use 0..1 with y upwards and are scaled to the built size before comparing. Build must
    // yield at least one quad, since the nearest corner is read without a check; on a tie the
    // first one found stays.
    constexpr float kSide = 100.f;
    Shape shape;
    image.Build(shape, {kSide, kSide}, 1.f);
    const Shape::Corner* nearest = nullptr;
    for (const Shape::Quad& quad : shape.quads)
        for (const Shape::Corner& corner : quad.corners)
            if (!nearest || Distance(corner.position, point * kSide) < Distance(nearest->position, point * kSide))
                nearest = &corner;
    return nearest->color;
}

MATCHER_P(Near, expected, "") {
    return std::abs(arg.r - expected.r) < 1e-4f && std::abs(arg.g - expected.g) < 1e-4f &&
           std::abs(arg.b - expected.b) < 1e-4f && std::abs(arg.a - expected.a) < 1e-4f;
}

TEST(ImageGradient, TheAngleTurnsItFromTopToBottomTowardsLeftToRightAndDisabledItKeepsItsColours) {
    constexpr Color kFrom = kWhite, kTo{0.f, 0.f, 0.f, 1.f};
    const Vec2 topLeft{0, 1}, topRight{1, 1}, bottomLeft{0, 0}, bottomRight{1, 0};
    const struct {
        float angle;
        Vec2 fromCorner, toCorner;
    } cases[] = {{0.f, topLeft, bottomLeft},
                 {90.f, topLeft, topRight},
                 {45.f, topLeft, bottomRight},
                 {180.f, bottomLeft, topLeft},
                 {-90.f, topRight, topLeft}};
    for (const auto& c : cases) {
        Square image;
        image.SetGradient({kFrom, kTo, c.angle});
        EXPECT_THAT(At(image, c.fromCorner), Near(kFrom)) << c.angle;
        EXPECT_THAT(At(image, c.toCorner), Near(kTo)) << c.angle;
    }

    Square image;
    image.SetGradient(kFrom, kTo, true);
    EXPECT_EQ(image.GetGradient()->angle, 90.f);
    image.SetGradientEnabled(false);
    // With the gradient on, this corner would show the black end colour, so white proves that it
    // is off. Its settings are kept for when it is enabled again.
    EXPECT_EQ(At(image, topRight), kWhite);
    ASSERT_TRUE(image.GetGradient());
    EXPECT_EQ(image.GetGradient()->to, kTo);
    EXPECT_FALSE(image.GetGradient()->enabled);
}

}  // namespace
