/*
 * Runs tutorial tours on the overlay in a loaded town and checks what is shown, how taps move a
 * tour on, and what is saved in GameData. Tours queue up for the one TutorialUI, which names the
 * running tour in currentTutorial and ignores taps for a short time after it opens or changes
 * step. That is why the tests wait for kBan before a tap that should count. Progress is kept under
 * a key for each tour, and the tests damage such entries to see that a tour then starts afresh.
 */
#include "engine/ui/RectTransform.h"
#include "jobs_world/tutorials/SimplePartTutorial.h"
#include "jobs_world/tutorials/TutorialMusicPlayer.h"
#include "jobs_world/tutorials/TutorialSave.h"
#include "jobs_world/tutorials/TutorialUI.h"
#include "media_tools/music/MusicPlayerUI.h"
#include "shell/flow/PauseGameManager.h"
#include "shell/profile/GameData.h"
#include "support/TaxiTown.h"

using namespace engine;
using namespace KorvelStudios;
using namespace test;

namespace {

constexpr float kBan = 0.6f;  // seconds past the overlay's ban on taps

struct Tutorials : TaxiTown {
    void SetUp() override { LoadAndGetIn(); }

    static TutorialUI& Overlay() { return *TutorialUI::instance; }
    // Taps a fixed point of the screen, away from any particular control, and plays on for a
    // moment so that the answer is visible on return.
    static void Tap() {
        Click(Vec2(640.f, 360.f));
        Play(0.1f);
    }
    static RectTransformTutorialObject Step(std::string text) { return {.text = std::move(text)}; }
    // The key becomes the object's name, the start of each step's text and the name under which
    // progress is saved, so two tours in one test need different keys. The steps are filled in
    // before any frame is played.
    static SimplePartTutorial& Tour(std::string key, int steps) {
        auto& tour = SceneObject::Create(key).Add<SimplePartTutorial>();
        for (int i = 0; i < steps; ++i) tour.interfaceButtons.push_back(Step(key + " " + std::to_string(i)));
        return tour;
    }
};

TEST(TutorialSave, ADamagedNodeReadsAsMissingAndIsReplacedAloneOnTheNextWrite) {
    // Each row gives the stored text, the step that should be read for "tour", and whether its
    // neighbour "other" outlives the next write.
    const struct {
        const char* stored;
        int step;
        bool otherKept;
    } cases[] = {
        {R"({"tutorials": 5})", 0, false},
        {R"({"tutorials": {"tour": [1], "other": {"step": 2}}})", 0, true},
        {R"({"tutorials": {"tour": {"step": "two"}, "other": {"step": 2}}})", 0, true},
        {R"({"tutorials": {"tour": {"step": -4}, "other": {"step": 2}}})", 0, true},
        {R"({"tutorials": {"tour": {"step": 3}, "other": {"step": 2}}})", 3, true},
    };
    for (const auto& c : cases) {
        GameData::player = Json::Parse(c.stored);
        EXPECT_EQ(TutorialSave::Counter(TutorialSave::Read("tour"), "step"), c.step) << c.stored;
        // The write has to work on the damaged entry as well, replacing it with a usable one.
        TutorialSave::Write("tour").Set("finished", true);
        EXPECT_TRUE(GameData::player["tutorials"]["tour"]["finished"].AsBool()) << c.stored;
        EXPECT_EQ(GameData::player["tutorials"]["other"]["step"].AsInt(), c.otherKept ? 2 : 0) << c.stored;
    }
}

TEST_F(Tutorials, AStepThatIgnoresTapsGivesWayAtTheFourthAndUnfreezes) {
    // Ties the connection to an owner so that it can be undone at the end. The signal is static
    // and its handler refers to a local counter, so it must not outlive this test.
    const Owner listener = Overlay();
    int heard = 0;
    TutorialUI::onTap.Connect(listener, [&] { ++heard; });
    Overlay().Open();
    EXPECT_TRUE(PauseGameManager::IsFreezed);
    Tap();
    EXPECT_EQ(heard, 0);  // still banned
    Play(kBan);
    // Nothing here reacts to the taps. Three are let through without effect and the fourth closes
    // the overlay, so the player cannot be stuck in a frozen game. The banned tap is not among the
    // four.
    for (int i = 0; i < 3; ++i) Tap();
    EXPECT_TRUE(Overlay().isOpen);
    Tap();
    EXPECT_FALSE(Overlay().isOpen);
    EXPECT_FALSE(PauseGameManager::IsFreezed);
    EXPECT_EQ(heard, 4);
    TutorialUI::onTap.Disconnect(listener);
}

TEST_F(Tutorials, QueuedToursRunOneAfterTheOtherAndOneThatGoesHandsOver) {
    // All three are created before any frame is played, so two of them have to wait for their
    // turn.
    Tour("first", 2);
    Tour("second", 2);
    SimplePartTutorial& third = Tour("third", 3);
    Play(0.3f);
    EXPECT_TRUE(TextVisible("first 0"));
    // The ban applies anew to each step, so every tap that should count is preceded by this wait.
    Play(kBan);
    Tap();
    EXPECT_TRUE(TextVisible("first 1"));
    Play(kBan);
    Tap();
    Play(1.2f);
    EXPECT_TRUE(TextVisible("second 0"));
    // Removes the second tour in the middle of its first step. It cannot hand over by finishing,
    // yet the queue must go on to the third.
    Destroy(TutorialUI::currentTutorial->object());
    Play(0.2f);
    EXPECT_EQ(TutorialUI::currentTutorial.Get(), &third);
    EXPECT_TRUE(TextVisible("third 0"));
    EXPECT_TRUE(GameData::player["tutorials"]["first"]["finished"].AsBool());
    // The saved step is the number of steps done, so 2 for a tour of two.
    EXPECT_EQ(GameData::player["tutorials"]["first"]["step"].AsInt(), 2);
}

TEST_F(Tutorials, AOneStepTourIsNeverShownAndIsSavedAsFinished) {
    Tour("single", 1);
    Play(0.5f);
    EXPECT_FALSE(Overlay().isOpen);
    EXPECT_FALSE(TutorialUI::currentTutorial);
    EXPECT_TRUE(GameData::player["tutorials"]["single"]["finished"].AsBool());
    // The tour is marked finished without a step having been taken, so the counter stays at 0.
    EXPECT_EQ(GameData::player["tutorials"]["single"]["step"].AsInt(), 0);
}

TEST_F(Tutorials, AStepWhoseControlIsGoneShowsItsTextAlone) {
    // The target is a function that is asked when the step is shown. Here it finds nothing, so
    // both cut-outs stay hidden and the text appears alone.
    Overlay().ShowEntry({.target = [] { return Ref<ui::RectTransform>(); }, .text = "Sem alvo"});
    EXPECT_TRUE(TextVisible("Sem alvo"));
    EXPECT_FALSE(WidgetVisible("tutorial/Panel/circle"));
    EXPECT_FALSE(WidgetVisible("tutorial/Panel/square"));
    Overlay().ShowEntry({.target = [] { return TutorialUI::FindShown("buttons/tablet"); }, .text = "Com alvo"});
    // Either shape will do; the test asks only that one of them marks the control.
    EXPECT_TRUE(Overlay().circle_mask->object().ActiveSelf() || Overlay().square_mask->object().ActiveSelf());
    Overlay().Close();
}

TEST_F(Tutorials, TheMessageClearsTheCutOutAndATallOneKeepsItsTopRowsClear) {
    // Fractions of the overlay's height: where the control's middle is and how tall it is, and where the message goes.
    const struct {
        float middle, height;
        bool messageBelow;
    } cases[] = {{0.35f, 0.1f, true}, {-0.35f, 0.1f, false}, {0.05f, 0.8f, true}, {-0.05f, 0.8f, true}};
    using ui::kCenter;
    using ui::RectTransform;
    // The control is a child of the overlay, so its size and position can be given as fractions of
    // the overlay's height.
    SceneObject& screen = Overlay().object().AddChild("screen");
    RectTransform& control = RectTransform::Of(screen.AddChild("control"));
    const Rect overlay = RectTransform::Of(Overlay().object()).ScreenRect();
    Overlay().Open();
    for (const auto& c : cases) {
        control.SetAnchors(kCenter, kCenter);
        // Sizes are set in the overlay's local units but compared further down in screen units,
        // since the two need not be the same.
        control.SetSizeDelta({200.f, c.height * RectTransform::Of(Overlay().object()).LocalRect().height});
        control.SetAnchoredPosition({0.f, c.middle * RectTransform::Of(Overlay().object()).LocalRect().height});
        Play(0.05f);
        Overlay().SquareOver(control);
        Play(0.05f);
        const Rect hole = control.ScreenRect(), message = Overlay().messageBox->ScreenRect();
        // Screen y grows upwards, so this is the lower bound of the top third. A control 0.8 high
        // with its middle at 0.05 reaches from -0.35 to 0.45, which puts the line at about 0.18.
        // There is no room beside such a control, so the message may cover it below that line.
        const float third = hole.y + hole.height * 2.f / 3.f;  // the top third of a tall one stays clear
        if (c.messageBelow) {
            EXPECT_LT(message.Max().y, c.height > 0.5f ? third : hole.y) << c.middle << " " << c.height;
        } else {
            EXPECT_GT(message.y, hole.Max().y) << c.middle << " " << c.height;
        }
        // A message that had been pushed off the screen would pass the checks above, so its middle
        // must also lie inside the overlay.
        EXPECT_TRUE(overlay.Contains(message.Center())) << c.middle << " " << c.height;
    }
    Overlay().Close();
}

TEST_F(Tutorials, TheMusicTourWalksItsControlsWaitsForARowAndEndsAtTheNextTap) {
    auto& tour = SceneObject::Create("music").Add<TutorialMusicPlayer>();
    // Two controls are given, but the tour has a third part that waits for a row in the playlist.
    tour.interfaceButtons = {Step("importar"), Step("lista")};
    Play(0.3f);
    ASSERT_EQ(TutorialUI::currentTutorial.Get(), &tour);
    EXPECT_TRUE(TextVisible("importar"));
    Play(kBan);
    Tap();
    EXPECT_TRUE(TextVisible("lista"));
    Play(kBan);
    Tap();
    // No row to point at: the last text stays, with no cut-out.
    EXPECT_EQ(tour.tutorialPart, "importing");
    Play(kBan);
    EXPECT_TRUE(Overlay().isOpen);
    EXPECT_TRUE(TextVisible("lista"));
    EXPECT_FALSE(WidgetVisible("tutorial/Panel/circle"));
    EXPECT_FALSE(WidgetVisible("tutorial/Panel/square"));
    // With no row to show, this tap ends the tour instead of leaving the player waiting.
    Tap();
    EXPECT_FALSE(Overlay().isOpen);
    EXPECT_FALSE(TutorialUI::currentTutorial);
    EXPECT_FALSE(tour.object().ActiveSelf());
    const Json saved = GameData::player["tutorials"]["tutorialMusicWindow"];
    EXPECT_TRUE(saved["finished"].AsBool());
    // Three taps were counted: one for each control and one for the wait.
    EXPECT_EQ(saved["buttonsStep"].AsInt(), 3);

    // A relaunch: a finished tour switches itself off unseen.
    auto& again = SceneObject::Create("music again").Add<TutorialMusicPlayer>();
    again.interfaceButtons = {Step("importar"), Step("lista")};
    Play(0.3f);
    EXPECT_FALSE(again.object().ActiveSelf());
    EXPECT_FALSE(Overlay().isOpen);
}

TEST_F(Tutorials, TheMusicTourPointsAtTheFirstRowOnceThePlaylistHasOne) {
    using MusicPlayer::MusicPlayerUI;
    ASSERT_TRUE(MusicPlayerUI::instance);
    MusicPlayerUI& player = *MusicPlayerUI::instance;
    // The playlist is open but still empty, so the tour first has to reach its waiting part.
    player.Open();
    auto& tour = SceneObject::Create("music").Add<TutorialMusicPlayer>();
    tour.interfaceButtons = {Step("importar"), Step("lista")};
    Play(0.3f);
    // Passes the two controls, leaving the tour at the part that waits for a row.
    for (int i = 0; i < 2; ++i) {
        Play(kBan);
        Tap();
    }
    ASSERT_EQ(tour.tutorialPart, "importing");
    Play(0.3f);
    EXPECT_FALSE(TextVisible(TutorialMusicPlayer::kRowText));

    // A row arrives, as after an import: the routine finds it at its next look.
    player.itemTemplate->object().SetActive(true);
    player.buttons.push_back(player.itemTemplate);
    Play(0.3f);
    EXPECT_TRUE(TextVisible(TutorialMusicPlayer::kRowText));
    EXPECT_TRUE(Overlay().circle_mask->object().ActiveSelf() || Overlay().square_mask->object().ActiveSelf());
    Play(kBan);
    Tap();
    EXPECT_FALSE(Overlay().isOpen);
    EXPECT_TRUE(GameData::player["tutorials"]["tutorialMusicWindow"]["finished"].AsBool());
    // The template served as a row, so it is taken out of the list and hidden again before the
    // player closes.
    player.buttons.clear();
    player.itemTemplate->object().SetActive(false);
    player.Close();
}

TEST_F(Tutorials, ADamagedMusicTourSaveReadsAsMissingAndTheTourRunsFromItsStart) {
    // An entry of the wrong kind, a bare string, and an object whose fields have the wrong sign or
    // type. Each must read as a tour not yet begun.
    for (const char* stored : {R"([1])", R"("feito")", R"({"buttonsStep": -3, "finished": "sim"})"}) {
        GameData::player.Set("tutorials", Json::Parse(std::string(R"({"tutorialMusicWindow": )") + stored +
                                                      R"(, "menuPrincipal": {"step": 3, "finished": true}})"));
        auto& tour = SceneObject::Create("music").Add<TutorialMusicPlayer>();
        tour.interfaceButtons = {Step("importar"), Step("lista")};
        Play(0.3f);
        ASSERT_EQ(TutorialUI::currentTutorial.Get(), &tour) << stored;
        EXPECT_EQ(tour.buttonsStep, 0) << stored;
        EXPECT_TRUE(TextVisible("importar")) << stored;
        const Json saved = GameData::player["tutorials"]["tutorialMusicWindow"];
        // The saved entry itself has been put right by now, while the neighbour "menuPrincipal"
        // keeps its progress.
        EXPECT_EQ(saved["buttonsStep"].AsInt(), 0) << stored;
        EXPECT_FALSE(saved["finished"].AsBool()) << stored;
        EXPECT_TRUE(GameData::player["tutorials"]["menuPrincipal"]["finished"].AsBool()) << stored;
        // Clears this round's tour and overlay, since a tour still running would keep the next one
        // waiting in the queue.
        Destroy(tour.object());
        Play(0.2f);
        EXPECT_FALSE(TutorialUI::currentTutorial) << stored;
        Overlay().Close();
    }
}

}  // namespace
