/*
 * Drives the running shell through its pop-ups: dialogs, banners, the top bar with its money text,
 * interface sounds, the consent screen and the patch notes. The fixture tests start from a seeded
 * profile with 800 in money on the empty lot, then alternate a request or a tap with Play, because
 * animations only move on when frames run. Callbacks append to one string, so a single comparison
 * tells which of them ran and in what order. The two plain tests at the end build their own scene
 * or start the main menu instead.
 */
#include "engine/audio/AudioSource.h"
#include "engine/core/Assets.h"
#include "engine/core/Frame.h"
#include "engine/core/Scene.h"
#include "engine/input/InputEvents.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "shell/profile/GameMain.h"
#include "shell/ui/MoneyText.h"
#include "shell/ui/NotificationBannerManager.h"
#include "shell/ui/ObjectWorldPositionOnScreen.h"
#include "shell/ui/PatchNotesUI.h"
#include "shell/ui/PrivacyPoliceInterface.h"
#include "shell/ui/UIDialog.h"
#include "shell/ui/UISFX.h"
#include "shell/ui/UITopBar.h"
#include "support/Listening.h"
#include "support/Play.h"
#include "support/Shell.h"
#include "support/Ui.h"

namespace KorvelStudios {
namespace {

using namespace engine;
using test::Play;
using test::TextVisible;

constexpr float kPop = 0.6f;  ///< seconds for a dialog to come or go

class Popups : public testing::Test {
protected:
    Popups() {
        test::SeedProfile(test::Profile("Ana", 800));
        test::StartGameIn(test::kEmptyLot);
    }
    // The text is captured by copy because the callback runs long after this call has returned;
    // the fixture itself is captured by pointer and has to outlive it.
    std::function<void()> Note(std::string what) {
        return [this, what] { heard += what; };
    }

    std::string heard;
};

TEST_F(Popups, OnlyConfirmingRunsTheCallbackWhichMayAskAgain) {
    UIDialog::RequestShowDialog("Aviso", "Vender?", true, Note("sold"));
    Play(kPop);
    test::Click("Cancelar");
    Play(kPop);
    EXPECT_FALSE(TextVisible("Vender?"));

    // The callback asks for a new dialog while the first one is still being confirmed, so the
    // closing of the first must not take the second with it.
    UIDialog::RequestShowDialog("Aviso", "Comprar?", true,
                                [this] { UIDialog::RequestShowDialog("", "Comprado", false, Note("bought")); });
    Play(kPop);
    test::Click("Confirmar");
    Play(kPop);
    EXPECT_TRUE(TextVisible("Comprado"));
    EXPECT_FALSE(TextVisible("Cancelar"));
    // Full scale shows that the second dialog finished its opening and was not left half shrunk by
    // the first one's exit.
    EXPECT_EQ(UIDialog::instance->panel->transform().LocalScale(), kOne);
    InputEvents::PressKey(Key::Return);
    Play(kPop);
    // The exact match also proves that "sold" was never added, so cancelling ran nothing.
    EXPECT_EQ(heard, "bought");
}

TEST_F(Popups, AnAdvertOfferOverAnotherDialogBringsItsOwnButtons) {
    UIDialog::RequestShowDialog("Aviso", "Primeiro", true, Note("first"));
    Play(kPop);
    UIDialog::RequestDialog_WatchAD("Oferta", "Segundo", Note("advert"));
    // This is shorter than kPop: the first dialog is still leaving and has to keep its own text
    // and buttons until it is gone.
    Play(0.2f);
    EXPECT_TRUE(TextVisible("Primeiro") && TextVisible("Confirmar"));
    Play(1.f);
    EXPECT_FALSE(TextVisible("Confirmar"));
    test::Click("Assistir");
    EXPECT_EQ(heard, "advert");
}

TEST_F(Popups, BannersStackTakeATapAndLeaveWhileTheGameStandsStill) {
    // With game time stopped, the banners can only appear, expire and leave if they run on real
    // time.
    Time::SetScale(0.f);
    NotificationBannerManager::Notificate("Nova corrida", Note("tapped"), "local_taxi");
    NotificationBannerManager::Notificate("Bom dia");
    Play(0.5f);
    EXPECT_FALSE(test::WidgetRect("Nova corrida").Overlaps(test::WidgetRect("Bom dia")));
    // This banner was given no callback, so tapping it must add nothing to the string.
    test::Click("Bom dia");
    test::Click("Nova corrida");
    EXPECT_EQ(heard, "tapped");
    // About 5.8 s after they were requested the banners are still up; 0.8 s later they must be
    // removed from the content, not merely hidden.
    Play(5.3f);
    EXPECT_TRUE(TextVisible("Nova corrida"));
    Play(0.8f);
    EXPECT_EQ(NotificationBannerManager::instance->content->ChildCount(), 1) << "only the template is left";
}

TEST_F(Popups, MoneyCountsAfterAMomentAndNeverEndsOnAStaleAmount) {
    UITopBar::SetTopBarState(UITopBar::topBarType::OnlyMoney);
    Play(1.f);
    const MoneyText& money = *UITopBar::instance->money;
    GameMain::SetPlayerMoney(1300);
    // The label holds the old 800 at 1.1 s while the difference of 500 is shown beside it, and has
    // reached 1.300 by 2.1 s.
    Play(1.1f);
    EXPECT_EQ(money.label->GetText(), "$ 800");
    EXPECT_TRUE(TextVisible("+ 500"));
    Play(1.f);
    EXPECT_EQ(money.label->GetText(), "$ 1.300");

    GameMain::SetPlayerMoney(2000);
    Play(1.5f);
    // The amount changes back after 1.5 s, when a count towards 2.000 may be under way; that count
    // must not have the last word.
    GameMain::SetPlayerMoney(1300);
    Play(2.5f);
    EXPECT_EQ(money.label->GetText(), "$ 1.300");
    EXPECT_FALSE(money.animating);
}

TEST_F(Popups, EachLayoutOfTheTopBarShowsItsOwnParts) {
    using enum UITopBar::topBarType;
    const std::pair<UITopBar::topBarType, const char*> layouts[] = {{OnlyMoney, "background money "},
                                                                    {MoneyAndPlayer, "background player money "},
                                                                    {MoneyAndBack, "background back money "},
                                                                    {GamePause, "player money "},
                                                                    {MoneyBackPlayer, "background back player money "},
                                                                    {Menu, "background player money settings "}};
    // The layouts follow one another on the same bar without a frame between them, so each must
    // also hide at once what the previous one showed. The expected strings list the parts in the
    // order they are checked here.
    for (const auto& [layout, expected] : layouts) {
        UITopBar::SetTopBarState(layout);
        std::string shown = test::WidgetVisible("top_bar/background") ? "background " : "";
        for (const std::string part : {"back", "player", "money", "settings"})
            if (test::WidgetVisible("items/" + part)) shown += part + " ";
        EXPECT_EQ(shown, expected);
    }
}

TEST_F(Popups, SoundsAreHeardByKeyAndKeepTheLastPitch) {
    // This recording is dropped; it opens the loopback device ahead of the two that are judged.
    test::Listen(0.1f);
    UISFX::Play("no_such_key");
    EXPECT_LT(test::Listen(0.2f).Peak(), 0.001f);
    UISFX::Play("wincoin", 1.5f, 2.f);
    EXPECT_GT(test::Listen(0.2f).Peak(), 0.02f);
    // The click names no pitch, so the source still has the 1.5 of the sound before it.
    UISFX::PlayButtonClick();
    EXPECT_EQ(UISFX::instance->object().Get<AudioSource>()->pitch, 1.5f);
}

TEST_F(Popups, RefusingTheConsentQuitsAndAcceptingIsRemembered) {
    const Ref<PrivacyPoliceInterface> consent = Scenes::Find<PrivacyPoliceInterface>();
    EXPECT_FALSE(TextVisible("Recusar"));
    consent->Open();
    test::Click("refuse");
    EXPECT_TRUE(Application::QuitRequested());
    // The default of -1 tells a stored refusal, 0, from no answer at all.
    EXPECT_EQ(Preferences::GetInt("concord_privacy_policy", -1), 0);
    test::Click("accept");
    EXPECT_EQ(Preferences::GetInt("concord_privacy_policy"), 1);
    EXPECT_FALSE(TextVisible("Recusar"));
}

TEST(ObjectWorldPositionOnScreen, FollowsItsTargetAndStaysPutWithoutOne) {
    SceneObject& eye = SceneObject::Create("eye");
    eye.SetTag(std::string(Camera::kMainTag));
    eye.Add<Camera>();
    SceneObject& car = eye.AddChild("car", {0, 0, 10});
    auto& marker = SceneObject::Create("marker").Add<ObjectWorldPositionOnScreen>();
    marker.target = car.transform();
    Play(0.1f);
    // The car was straight ahead of the camera, so the marker was at the middle of the screen and
    // must remain there once its target is gone.
    Destroy(car);
    Play(0.1f);
    EXPECT_TRUE(test::Near(marker.transform().Position(), {640, 360, 0}));
}

TEST(PatchNotes, TheNewestNoteShowsUntilItIsClosedWhateverWasStored) {
    // Replaces the registered notes, then loads before checking, since the check has to judge the
    // new list. The factory keeps its own copy of the notes, as it may run after this call.
    const auto publish = [](std::vector<PatchNotesData::PatchNoteInfo> notes) {
        Assets::Register<PatchNotesData>("Patch Notes Data", [notes] { return PatchNotesData{notes}; });
        PatchNotesUI::instance->Load();
        PatchNotesUI::instance->CheckShow();
        Play(0.5f);
    };
    test::SeedProfile();
    test::StartGameIn("MainMenu");
    ASSERT_TRUE(test::TextAppears("Começar"));
    test::Click("Começar");
    // Unreadable stored text must neither break loading nor be overwritten when there was no note
    // to close.
    Preferences::SetString("VerPatchNotes", "{damaged");
    publish({});
    EXPECT_FALSE(TextVisible("Novidades"));
    PatchNotesUI::instance->Close();
    EXPECT_EQ(Preferences::GetString("VerPatchNotes"), "{damaged");

    publish({{"1.0", "velha"}, {"1.1", "[game_version] e [game_version]"}});
    EXPECT_TRUE(TextVisible("[Ver 1.1] e [Ver 1.1]"));
    test::Click("Entendi");
    EXPECT_EQ(Preferences::GetString("VerPatchNotes"), R"({"1.1":{"finish":true}})");
    publish({{"1.1", "vista"}});
    EXPECT_FALSE(TextVisible("Novidades"));
    // Version 1.1 is already recorded as finished, so only the newer 1.2 can bring the window
    // back.
    publish({{"1.1", "vista"}, {"1.2", "nova"}});
    EXPECT_TRUE(TextVisible("nova"));
}

}  // namespace
}  // namespace KorvelStudios
