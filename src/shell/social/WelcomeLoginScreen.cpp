/*
 * Shows the loading, sign-in or signed-in panel over the main menu, according to the state
 * SocialGame keeps. Update runs two clocks: delay_ counts down to the moment the buttons appear,
 * and timeout_ measures how long loading has been shown. Opening also releases a save conflict
 * found earlier.
 */
#include "shell/social/WelcomeLoginScreen.h"

#include "engine/core/Scene.h"
#include "engine/platform/Device.h"
#include "engine/ui/Canvas.h"
#include "shell/flow/GameScene.h"
#include "shell/flow/SequenceEvent.h"
#include "shell/social/ConflictSaveGameUI.h"
#include "shell/social/SocialGame.h"
#include "shell/ui/UIDialog.h"

using namespace engine;

namespace KorvelStudios {

void WelcomeLoginScreen::OnPanelCreate() {
    if (!Instance) Instance = this;
    PlayerIsSignedPanel->SetActive(false);
    // The scene name is read when the delay ends, not when the panel is created, so it is the
    // scene active by then that decides.
    const auto openInMainMenu = [this] {
        if (Scenes::Active().Name() == GameScene::mainMenuGameScene) {
            Open();
        } else {
            Close();
        }
    };
    SequenceEvent::CallDelay(this, openInMainMenu, 0.7f);
}

void WelcomeLoginScreen::Open() {
    UIPanel::Open();
    SetHide(false);
    androidSignIn->SetActive(Device::IsAndroid());
    iPhoneSignIn->SetActive(Device::IsIPhone());
    hasOpened_ = true;
    // Has to follow SetHide(false): the conflict panel hides this screen as it opens, and showing
    // it afterwards would undo that.
    ConflictSaveGameUI::ShowPendingChoice();
}

void WelcomeLoginScreen::Close() {
    UIPanel::Close();
    SetHide(true);
}

void WelcomeLoginScreen::SetHide(bool hide) {
    canvasGroup->SetShown(!hide);
}

void WelcomeLoginScreen::Update() {
    if (!isOpen) return;
    const bool gaveUp = timeout_ >= kLongestWait;
    const bool signingIn = SocialGame::IsAuthnig && !SocialGame::IsAuth() && !gaveUp;
    // After 10 seconds of loading the wait is cut to 2 more, so a sign-in that never answers
    // brings up the buttons about 12 seconds in.
    if (gaveUp) delay_ = std::min(delay_, kShortWait);
    timeout_ = loadingPanel->ActiveSelf() ? timeout_ + Time::Delta() : 0.f;

    if (signingIn) {
        ShowOnly(loadingPanel);
        // Refilled every frame while signing in, so the countdown starts only when that ends.
        delay_ = kLongestWait;
    } else if (delay_ == 0.f) {
        ShowOnly(SocialGame::IsAuth() ? PlayerIsSignedPanel : SignInPanel);
    } else {
        // With the cloud synchronised, or off mobile, there is less to wait for and at most 2
        // seconds remain.
        if (SocialGame::syncData || !Device::IsMobile()) delay_ = std::min(delay_, kShortWait);
        // Stopping at exactly 0 is what makes the equality test above come true.
        delay_ = std::max(delay_ - Time::Delta(), 0.f);
    }
}

void WelcomeLoginScreen::ShowOnly(const Ref<SceneObject>& shown) {
    for (const Ref<SceneObject>& panel : {loadingPanel, SignInPanel, PlayerIsSignedPanel})
        panel->SetActive(panel == shown);
}

void WelcomeLoginScreen::StartGame() {
    if (!SocialGame::IsAuthnig) Close();
}

void WelcomeLoginScreen::RequestLoginWithSocial() {
    // A second request would replace the callback of the first, so presses during a sign-in are
    // ignored.
    if (SocialGame::IsAuthnig) return;
    ShowOnly(loadingPanel);
    SocialGame::Instance->Authenticate(this, [](SocialLoginResult result) {
        // Success needs nothing here, as Update picks the signed-in panel once the delay has run
        // out.
        if (result == SocialLoginResult::Success) return;
        UIDialog::RequestShowDialog("Erro", "Não foi possivel conectar ao serviço\nTente novamente");
    });
}

}  // namespace KorvelStudios
