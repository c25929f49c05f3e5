/*
 * Covers the game with a consent screen and stores the player's answer in the preferences. Start
 * reads the answer and either hides or shows the screen through its canvas group, which OnCreate
 * has to find first.
 */
#include "shell/ui/PrivacyPoliceInterface.h"

#include "engine/core/Frame.h"
#include "engine/platform/OpenUrl.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Canvas.h"
#include "shell/network/ServiceSettings.h"

namespace KorvelStudios {

using namespace engine;

namespace {

constexpr const char* kConsentKey = "concord_privacy_policy";

}  // namespace

void PrivacyPoliceInterface::OnCreate() {
    cg = object().Get<ui::CanvasGroup>();
}

void PrivacyPoliceInterface::Start() {
    // Nothing but a stored 1 counts as consent; any other value shows the screen.
    Preferences::GetInt(kConsentKey) == 1 ? Close() : Open();
}

void PrivacyPoliceInterface::Open() {
    cg->SetShown(true);
}

void PrivacyPoliceInterface::Close() {
    cg->SetShown(false);
}

void PrivacyPoliceInterface::Concord() {
    Preferences::SetInt(kConsentKey, 1);
    Close();
}

void PrivacyPoliceInterface::Discord() {
    // Overwrites an earlier consent too, so the question returns at the next start.
    Preferences::SetInt(kConsentKey, 0);
    Application::Quit();
}

void PrivacyPoliceInterface::OpenPrivacyPolice() {
    OpenUrl(ServiceSettings::Current().privacyPolicyUrl);
}

void PrivacyPoliceInterface::OpenEULA() {
    OpenUrl(ServiceSettings::Current().eulaUrl);
}

}  // namespace KorvelStudios
