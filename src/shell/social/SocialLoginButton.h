#pragma once

#include "shell/social/SocialGame.h"

namespace KorvelStudios {

/// Signs in from any screen's button.
class SocialLoginButton : public engine::Component {
public:
    engine::Signal<> OnSocialLogin;

    void OnClick() {
        SocialGame::Instance->Authenticate(this, [this](SocialLoginResult result) {
            if (result == SocialLoginResult::Success) OnSocialLogin();
        });
    }
};

}  // namespace KorvelStudios
