/*
 * Hides and shows a screen with a postcard backdrop and checks that the picture is released while
 * hidden and fetched again when shown.
 */
#include "content/ui/Postcard.h"
#include "engine/platform/Window.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "support/Play.h"

using namespace content;
using namespace engine;

namespace {

/// Screens that show a postcard stay built for the whole game, hidden most of it.
TEST(Postcard, ABackdropHoldsItsPictureOnlyWhileItCanBeSeen) {
    Window::Open({.offscreen = true});
    std::optional<Widget> screen, backdrop;
    Assemble([&] {
        screen = Widget::Canvas("Postcards").Group("screen").Fill();
        backdrop = Postcard::AddBackdrop(*screen, 0);
    });
    ui::CanvasGroup& group = screen->As<ui::CanvasGroup>();
    const ui::RawImage& image = backdrop->As<ui::RawImage>();
    test::PlayFrames(2);
    // A weak pointer lets the test watch the texture without keeping it alive; a shared one would
    // make the expiry check below fail.
    const std::weak_ptr<Texture> shown = image.GetTexture();
    ASSERT_FALSE(shown.expired());
    EXPECT_EQ(shown.lock(), Postcard::Picture(0)) << "every screen shows the one picture";

    group.SetShown(false);
    // Frames have to run after the change, since the backdrop does not drop its picture until
    // then, and the last drawn frame must let go of it too.
    test::PlayFrames(2);
    EXPECT_FALSE(image.GetTexture());
    EXPECT_TRUE(shown.expired()) << "nothing else, not even what was last drawn, keeps it";

    group.SetShown(true);
    test::PlayFrames(1);
    EXPECT_TRUE(image.GetTexture());
    screen->Hidden();
    test::PlayFrames(2);
    EXPECT_FALSE(image.GetTexture());
}

}  // namespace
