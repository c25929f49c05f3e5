/*
 * Checks how the separate reasons to stop the game combine, and how a fade transition pauses and
 * resumes by itself. The game's time scale is the main witness: 0 while anything holds it, 1 once
 * nothing does. Transitions are timed in real seconds, because they must go on while their own
 * pause stands.
 */
#include "engine/ui/Canvas.h"
#include "shell/Hooks.h"
#include "shell/flow/PauseGameManager.h"
#include "shell/flow/SequenceEvent.h"
#include "shell/menu/GameUI.h"
#include "shell/menu/GameplayUI.h"
#include "shell/ui/UIFade.h"
#include "support/Play.h"
#include "support/Shell.h"

using namespace engine;
using namespace KorvelStudios;

namespace {

bool HudShows() {
    return GameUI::Instance->gameplay->isShowing();
}

}  // namespace

TEST(Pause, TheGameRunsOnlyWhenNoReasonToStopIsLeft) {
    test::StartGameIn(test::kEmptyLot);
    bool panelOpen = false;
    ShellHooks::IsFullScreenPanelOpen.Connect([&] { return panelOpen; });

    // A freeze stops time but leaves the HUD up, unlike an open full-screen panel.
    PauseGameManager::SetFreeze(true);
    EXPECT_EQ(Time::Scale(), 0.f);
    EXPECT_TRUE(HudShows());

    panelOpen = true;
    PauseGameManager::SetPlayerPaused(true);
    PauseGameManager::SetFreeze(false);
    PauseGameManager::SetPaused(false);
    PauseGameManager::SetPlayerPaused(false);
    EXPECT_EQ(Time::Scale(), 0.f);
    EXPECT_FALSE(HudShows() || PauseGameManager::CanUnpause());

    panelOpen = false;
    // The hook is only asked, it does not announce a change, so a fresh check is needed for the
    // game to notice that the panel has closed.
    GameUI::CheckOverlappingUI();
    EXPECT_EQ(Time::Scale(), 1.f);
    EXPECT_TRUE(HudShows());
}

TEST(Pause, ATransitionKeepsItsTimesThroughItsOwnPause) {
    std::vector<std::pair<double, float>> calls;  // when, and the time scale then
    const auto note = [&] { calls.emplace_back(Time::RealNow(), Time::Scale()); };
    SequenceEvent::DoFadeTransition(Owner::Forever(), note, note, {true, true});
    test::Play(3.f);
    using testing::DoubleNear, testing::Pair;
    // The first callback comes at 1.5 s with the game stopped, the second at 2.5 s with it running
    // again.
    EXPECT_THAT(calls, testing::ElementsAre(Pair(DoubleNear(1.5, 0.04), 0.f), Pair(DoubleNear(2.5, 0.04), 1.f)));
}

TEST(Pause, ATransitionTakesTouchesAgainAsSoonAsTheScreenClears) {
    test::StartGameIn(test::kEmptyLot);
    const Ref<ui::CanvasGroup> fade = UIFade::canvasGroup();
    ASSERT_TRUE(fade);
    SequenceEvent::DoFadeTransition(Owner::Forever(), {}, {}, {true, true});
    test::Play(2.9f);
    EXPECT_TRUE(fade->BlocksRaycasts()) << "while it is black";
    // This crosses the 3 s mark to 3.05 s, where the fade is still partly visible but no longer
    // takes the touches.
    test::Play(0.15f);
    EXPECT_GT(fade->Alpha(), 0.f);
    EXPECT_FALSE(fade->BlocksRaycasts()) << "while it clears";
}

TEST(Pause, ATransitionWhoseOwnerGoesInTheDarkStillResumes) {
    SceneObject& owner = SceneObject::Create("job");
    // The first callback destroys the owner, so neither the second one nor the delayed call may
    // run. The pause must still be lifted, which happens between 2 and 3 s.
    SequenceEvent::DoFadeTransition(
        owner, [&] { Destroy(owner); }, [] { FAIL(); }, {true, true});
    SequenceEvent::CallDelay(
        owner, [] { FAIL(); }, 2.f);
    test::Play(2.f);
    EXPECT_EQ(Time::Scale(), 0.f);
    test::Play(1.f);
    EXPECT_EQ(Time::Scale(), 1.f);
}
