/*
 * Exercises what rendering offers with no window open: bounds, visibility, camera conversions and
 * images held in memory. Scene objects are built in the test and queried at once with no frame
 * played, so answers have to follow the current transforms and fields. Positions are compared
 * through Near, image pixels exactly.
 */
#include <cstdlib>

#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshTools.h"
#include "support/Play.h"

using namespace engine;
using test::Near;

TEST(WithoutAWindow, RenderersStillKnowTheirBoundsAndWhetherTheyAreSeen) {
    auto& box = SceneObject::Create("box").Add<MeshRenderer>(MeshTools::Cube(), Material::Lit());
    box.transform().SetPosition({0, 0, 10});
    box.transform().SetLocalScale({4, 1, 1});
    EXPECT_FALSE(box.IsVisible());

    Camera& camera = SceneObject::Create("camera").Add<Camera>();
    EXPECT_TRUE(box.IsVisible());
    // The cube scaled by 4 reaches 2 to each side in x and 0.5 in z, so z ends at 10.5. A quarter
    // turn about y swaps the two: 0.5 in x, 10 + 2 in z.
    EXPECT_TRUE(Near(box.WorldBounds().max, {2, 0.5f, 10.5f}));
    box.transform().SetEulerAngles({0, 90, 0});
    EXPECT_TRUE(Near(box.WorldBounds().max, {0.5f, 0.5f, 12}));
    camera.transform().SetEulerAngles({0, 120, 0});
    EXPECT_FALSE(box.IsVisible());
    EXPECT_TRUE(Graphics::Capture().pixels.empty());
}

TEST(WithoutAWindow, CamerasConvertBetweenScreenAndWorld) {
    Screen::SetSize({800, 400});
    Camera& camera = SceneObject::Create("camera").Add<Camera>();
    // A camera exists here but is not the main one until it carries the tag.
    EXPECT_FALSE(Camera::Main());
    camera.object().SetTag(Camera::kMainTag);
    EXPECT_EQ(Camera::Main(), &camera);

    camera.fieldOfView = 90.f;
    camera.transform().SetPose({1, 2, 3}, Euler(0, 90, 0));
    // Facing +x, the camera sees the point 10 ahead, 10 to the right and 5 up. At depth 10 a 90
    // degree view is 10 high and 20 wide from its centre, so the point lies halfway out on both
    // axes: 400 + 200 and 200 + 100.
    EXPECT_TRUE(Near(camera.WorldToScreenPoint({11, 7, -7}), {600, 300, 10}));
    EXPECT_TRUE(Near(camera.ScreenToWorldPoint({600, 300, 10}), {11, 7, -7}));

    camera.orthographic = true;
    camera.orthographicSize = 100.f;
    camera.transform().SetPose({0, 180, 0}, Euler(90, 0, 0));
    // The orthographic size is half the view's height, so half the width is 200. Looking straight
    // down, screen up is +z: 0.75 is halfway from centre to top, hence 50.
    EXPECT_TRUE(Near(camera.ViewportToWorldPoint({1, 0.75f, 0}), {200, 180, 50}));
}

TEST(WithoutAWindow, OpeningOneWithNoDisplayFailsCleanly) {
    for (const char* variable : {"DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(variable);
    // These changes last for the whole process, so tests run later in it see them too.
    setenv("WAYLAND_DISPLAY", "none", 1);
    EXPECT_THAT([] { Window::Open({}); },
                testing::ThrowsMessage<std::runtime_error>(testing::StartsWith("no usable display")));
    EXPECT_FALSE(Window::IsOpen());
}

TEST(Images, SurviveAPngAndRefuseWhatIsDamagedOrHuge) {
    Image image(3, 2, Color::Hex(0x336699));
    image.Set(2, 0, Color::Hex(0xff8000, 0.5f));
    const std::vector<std::uint8_t> png = image.EncodePng();
    EXPECT_EQ(Image::Decode(png).value().pixels, image.pixels);

    EXPECT_FALSE(Image::Decode({}));
    EXPECT_FALSE(Image::Decode(std::span(png).first(png.size() / 2)));
    EXPECT_FALSE(Image::Decode(std::vector<std::uint8_t>(100, 'x')));
    // Encoding has no such limit; the refusal comes from decoding a picture one pixel too wide.
    EXPECT_FALSE(Image::Decode(Image(Image::kMaxSide + 1, 1).EncodePng()));
    EXPECT_FALSE(image.SavePng("/nonexistent/picture.png"));
}

TEST(Images, ShrinkByTheShareOfEachPixelCoveredAndKeepStackedPicturesApart) {
    const Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 0.5f};
    Image strip(3, 1);
    strip.Set(0, 0, kRed);
    strip.Set(1, 0, kGreen);
    strip.Set(2, 0, kBlue);
    const Image halves = strip.Shrunk(2, 1);
    // Each new pixel covers 1.5 old ones: one whole and half of the green, so the shares are 1 /
    // 1.5 and 0.5 / 1.5.
    EXPECT_EQ(halves.At(0, 0), ToPixel(kRed * (2.f / 3.f) + kGreen * (1.f / 3.f)));
    EXPECT_EQ(halves.At(1, 0), ToPixel(kBlue * (2.f / 3.f) + kGreen * (1.f / 3.f)));

    // Two 4-pixel pictures, one above the other, shrunk to three rows each: no row takes from both.
    Image stack(4, 8, kWhite);
    for (int y = 4; y < 8; ++y)
        for (int x = 0; x < 4; ++x) stack.Set(x, y, Color::Hex(0x2040c0, 0.5f));
    // Each new row covers 4/3 old rows, so row 2 ends and row 3 begins exactly at old row 4, where
    // the pictures meet.
    const Image shrunk = stack.Shrunk(3, 6);
    ASSERT_EQ(shrunk.width, 3);
    ASSERT_EQ(shrunk.height, 6);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 3; ++x) EXPECT_EQ(shrunk.At(x, y), stack.At(0, y < 3 ? 0 : 4)) << x << ", " << y;

    EXPECT_EQ(strip.Shrunk(10, 10).pixels, strip.pixels) << "never larger";
}
