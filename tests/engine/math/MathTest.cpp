/*
 * Checks rotations, interpolation, rounding, curves, colours and random numbers against values
 * worked out by hand. The cases pin the conventions: handedness, the order of turns, and what
 * happens at the ends of a range or on odd input. Where exact rounding is the point the comparison
 * is exact; elsewhere it allows a tolerance.
 */
#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/math/Random.h"
#include "support/Play.h"

using namespace engine;
using test::Near;

namespace {

TEST(Space, IsLeftHandedAndAppliesRollThenPitchThenYaw) {
    EXPECT_TRUE(Near(Euler(0, 90, 0) * kForward, kRight));
    EXPECT_TRUE(Near(Euler(90, 0, 0) * kForward, kDown));
    EXPECT_TRUE(Near(Euler(0, 0, 90) * kRight, kUp));
    // Roll takes right to up, pitch takes up to forward, and yaw takes forward to right. In the
    // reverse order the vector would end at left.
    EXPECT_TRUE(Near(Euler(90, 90, 90) * kRight, kRight));
    EXPECT_TRUE(Near(Euler(90, 90, 0) * kUp, kRight));
    EXPECT_NEAR(SignedAngle(kForward, kRight, kUp), 90.f, 1e-3f);
}

TEST(Space, AnglesReadBackBetweenZeroAnd360) {
    // Angles are read from 0 up to 360, so -10 comes back as 350 and 400 as 40. At a pitch of 90
    // or -90, roll and yaw turn about the same line, and the whole turn is read as yaw.
    const std::pair<Vec3, Vec3> cases[] = {
        {{10, 20, 30}, {10, 20, 30}}, {{-10, -90, -1}, {350, 270, 359}}, {{0, 400, 0}, {0, 40, 0}},
        {{90, 70, 0}, {90, 70, 0}},   {{-90, 30, 0}, {270, 30, 0}},
    };
    for (const auto& [given, read] : cases) EXPECT_TRUE(Near(EulerAngles(Euler(given)), read, 0.05f));
}

TEST(Space, DegenerateDirectionsGiveSoundRotations) {
    EXPECT_EQ(LookRotation(kZero), kIdentity);
    // Up and down are parallel to the usual up axis, and back is opposite to forward, so a cross
    // product that should give the axis of the turn vanishes.
    for (const Vec3 direction : {kUp, kDown, kBack, Normalized(Vec3(1, 2, -3))}) {
        EXPECT_TRUE(Near(LookRotation(direction) * kForward, direction));
        EXPECT_TRUE(Near(FromToRotation(kForward, direction) * kForward, direction));
    }
}

TEST(Numbers, InterpolationClampsAndRoundingGoesToEvenAndSaturates) {
    EXPECT_EQ(Lerp(2.f, 4.f, 3.f), 4.f);
    EXPECT_EQ(Lerp(kZero, kOne, -1.f), kZero);
    EXPECT_NEAR(Angle(Slerp(kIdentity, Euler(0, 40, 0), 2.f), kIdentity), 40.f, 1e-3f);
    // The short way from 350 to 10 is +20, and half of it gives 360: the result is not wrapped to
    // 0.
    EXPECT_FLOAT_EQ(LerpAngle(350.f, 10.f, 0.5f), 360.f);
    // Halves go to the even neighbour, values beyond int stop at its limits, and NaN gives 0.
    const std::pair<float, int> cases[] = {
        {2.5f, 2}, {3.5f, 4}, {-0.5f, 0}, {1e20f, INT32_MAX}, {-kInfinity, INT32_MIN}, {NAN, 0}};
    for (const auto& [value, rounded] : cases) EXPECT_EQ(RoundToInt(value), rounded) << value;
}

TEST(Numbers, ProductsAreRoundedBeforeTheyAreAdded) {
    // Fused into one operation, or widened, this would give the 2^-24 that the product loses.
    volatile float stored = 1.f + 0x1p-12f;
    const float x = stored;
    // The exact square is 1 + 2^-11 + 2^-24. Floats just above 1 lie 2^-23 apart, so the last term
    // is a tie, which goes to the even 1 + 2^-11 and leaves 0.
    EXPECT_EQ(x * x - (1.f + 0x1p-11f), 0.f);
}

TEST(Numbers, SmoothDampingArrivesWithoutOvershootAtAnyFrameRate) {
    // The longest frame, 0.5 s, exceeds the smoothing time of 0.3 s, where a simple spring step
    // could shoot past the target. The velocity must be carried from call to call.
    for (const float frame : {1.f / 144.f, 1.f / 30.f, 0.5f}) {
        float value = 0.f, velocity = 0.f;
        for (float time = 0.f; time < 3.f; time += frame) {
            value = SmoothDamp(value, 10.f, velocity, 0.3f, frame);
            ASSERT_LE(value, 10.f);
        }
        EXPECT_NEAR(value, 10.f, 1e-3f);
    }
}

TEST(Curves, FollowTheirTangentsAndHoldOutsideTheirKeys) {
    const Curve arch{{{0, 0, 0, 2}, {2, 0, -2, 0}}};
    // Halfway along, each tangent of size 2 adds 2 * 2 / 8 = 0.5 over the span of 2, which makes
    // 1.
    EXPECT_FLOAT_EQ(arch.Evaluate(1.f), 1.f);
    const Curve ramp = Curve::Linear({{1, 10}, {3, 20}, {4, 0}});
    for (const Vec2 point : {Vec2(-5, 10), Vec2(1.5f, 12.5f), Vec2(3.25f, 15), Vec2(99, 0)})
        EXPECT_FLOAT_EQ(ramp.Evaluate(point.x), point.y);
    // The steep climb between 1 and 1.1 tempts a smooth curve to dip before it or overshoot after
    // it, so the loop checks that the curve does not fall.
    const Curve step = Curve::Smooth({{0, 0}, {1, 0.05f}, {1.1f, 1}, {5, 1}});
    for (float time = 0.f; time < 5.f; time += 0.01f)
        ASSERT_LE(step.Evaluate(time), step.Evaluate(time + 0.01f) + 1e-6f);
}

TEST(Colors, SurviveHtmlAndHsvAndRefuseMalformedText) {
    for (const char* digits : {"FF8000", "123456", "00C8A0", "7F7F7F", "E010C0"}) {
        const Vec3 hsv = Color::FromHtml(std::string("#") + digits).value().ToHsv();
        EXPECT_EQ(Color::FromHsv(hsv.x, hsv.y, hsv.z).ToHtmlRgb(), digits);
    }
    // In the short form each digit is doubled: f, 0, 0, 8 become FF, 00, 00, 88.
    EXPECT_EQ(Color::FromHtml("#f008").value().ToHtmlRgba(), "FF000088");
    // "#-10000" has the right length, so it is refused only if the characters themselves are
    // checked as digits.
    for (const char* bad : {"", "#", "#12", "#12345", "#GG0000", "FF0000", "#-10000", "#1234567890"})
        EXPECT_FALSE(Color::FromHtml(bad)) << bad;
    // 0.3 is a quarter of the way from 0.2 to 0.6, and 0.25 * 255 = 63.75 rounds to 64, which is
    // 40 in hex.
    EXPECT_EQ((Gradient{{{0.2f, kBlack}, {0.6f, kWhite}}}.Evaluate(0.3f).ToHtmlRgb()), "404040");
}

TEST(Randomness, RepeatsForASeedAndCoversItsRange) {
    Random first(7), second(7), other(8);
    std::map<int, int> seen;
    for (int i = 0; i < 3000; ++i) {
        const int value = first.Range(-1, 2);
        ASSERT_EQ(value, second.Range(-1, 2));
        ++seen[value];
    }
    EXPECT_NE(Random(7).Next(), other.Next());
    ASSERT_EQ(seen.size(), 3u);
    // The upper bound 2 is left out, so three values share the 3000 draws, about 1000 apiece.
    for (const int value : {-1, 0, 1}) EXPECT_NEAR(seen[value], 1000, 100);
    EXPECT_NEAR(Noise(3.3f, 8.1f), Noise(3.31f, 8.1f), 0.02f);
    EXPECT_NE(Noise(3.3f, 8.1f), Noise(4.6f, 8.1f));
}

}  // namespace
