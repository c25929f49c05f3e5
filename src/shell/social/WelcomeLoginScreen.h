#pragma once

#include "shell/ui/UIPanel.h"

namespace KorvelStudios {

/// Greets the player over the main menu once a launch, and gives the sign-in and the cloud time to answer.
class WelcomeLoginScreen : public UIPanel {
public:
    static inline engine::Ref<WelcomeLoginScreen> Instance;

    engine::Ref<engine::ui::CanvasGroup> canvasGroup;
    engine::Ref<engine::SceneObject> loadingPanel, SignInPanel, PlayerIsSignedPanel;
    engine::Ref<engine::SceneObject> androidSignIn, iPhoneSignIn;

    static bool HasOpened() { return hasOpened_; }

    void OnPanelCreate() override;
    void Open() override;
    void Close() override;
    void SetHide(bool hide);

    void StartGame();
    void RequestLoginGuest() { Close(); }
    void RequestLoginWithSocial();

private:
    static constexpr float kLongestWait = 10.f, kShortWait = 2.f;  ///< game seconds

    void Update() override;
    void ShowOnly(const engine::Ref<engine::SceneObject>& shown);

    static inline bool hasOpened_ = false;

    float delay_ = kLongestWait;  ///< until the buttons show
    float timeout_ = 0.f;         ///< for how long the loading panel has shown
};

}  // namespace KorvelStudios
