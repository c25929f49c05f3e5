/*
 * Drives small components by writing their fields directly and reading back the result. The first
 * test covers a chargeable kick and a colour taken from two sliders; the second swaps the file
 * picker for one that answers with nothing.
 */
#include "engine/render/Material.h"
#include "engine/ui/Slider.h"
#include "media_tools/files/FilePicker.h"
#include "media_tools/testbench/TestBench.h"
#include "support/Play.h"

using namespace engine;
namespace FilePicker = KorvelStudios::FilePicker;

namespace {

TEST(TestBench, TheKickGrowsWithItsChargeAndTheColourWithItsSliders) {
    auto& player = SceneObject::Create("player").Add<SoccerPlayerController>();
    EXPECT_TRUE(test::Logged("Rigidbody not found on player object!"));
    // Force starts at 5 and gains 10 per unit of charge up to 2, so 1 gives 15 while 3 still gives
    // 25.
    for (const auto& [charged, force] : {std::pair(0.f, 5.f), {1.f, 15.f}, {2.f, 25.f}, {3.f, 25.f}}) {
        player.chargeTimer = charged;
        EXPECT_FLOAT_EQ(player.KickForce(), force) << charged;
    }

    auto& test = SceneObject::Create("sphere").Add<HSVSimpleTest>();
    test.material = Material::Lit();
    test.hueSlider = SceneObject::Create("hue").Add<ui::Slider>();
    test.Brightness = SceneObject::Create("brightness").Add<ui::Slider>();
    // Hue 0 with the other slider at its middle must give full red, not a half-dark one.
    test.hueSlider->SetValueWithoutNotify(0.f);
    test.Brightness->SetValueWithoutNotify(0.5f);
    test.RefreshColor();
    EXPECT_EQ(test.material->GetColor("_Color"), Color(1.f, 0.f, 0.f, 1.f));
}

TEST(TestBench, TheOneFilePlayerPlaysNothingForACancelledPick) {
    // The reply is empty and comes before OpenBrowser returns.
    FilePicker::OpenBrowser = [](FilePicker::BrowseRequest request) { request.done({}); };
    auto& player = KorvelStudios::MusicPlayerManagerSimple::Instance();
    player.LoadMusic();
    test::PlayFrames(2);
    EXPECT_FALSE(player._audioSource->IsPlaying());
    EXPECT_FALSE(test::Logged("Audio type not supported."));
}

}  // namespace
