/*
 * Offers a random name, lets the player edit it, and stores it once it is long enough. Update
 * polls the field each frame to switch the button and the advice, while SetPlayerName applies the
 * same test again before it saves and hands over to the main menu.
 */
#include "shell/menu/WelcomeGameUI.h"

#include "engine/math/Random.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "shell/Hooks.h"
#include "shell/menu/GameUI.h"
#include "shell/menu/MainMenu.h"
#include "shell/profile/GameDataHandle.h"
#include "shell/ui/PatchNotesUI.h"
#include "shell/ui/UIButton.h"

using namespace engine;

namespace KorvelStudios {

namespace {

int CharacterCount(std::string_view utf8) {
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped: "João" has 5 bytes but
    // counts as 4 characters.
    const auto startsCharacter = [](unsigned char byte) { return (byte & 0xC0) != 0x80; };
    return int(std::ranges::count_if(utf8, startsCharacter));
}

}  // namespace

void WelcomeGameUI::Open() {
    UIPanel::Open();
    // What is new means nothing to a new player.
    if (PatchNotesUI::instance) PatchNotesUI::instance->Close();
}

void WelcomeGameUI::RandomizeName() {
    Random& random = Random::Shared();
    std::string name;
    do {
        // One draw decides both halves, so a first name is not paired with a surname of the other
        // language.
        const bool english = random.Value() > 0.7f;
        name = random.Pick(english ? firstNamesEnglish : firstNamesPortuguese);
        name += ' ' + random.Pick(english ? lastNamesEnglish : lastNamesPortuguese);
    } while (CharacterCount(name) > kLongestName);
    input_playername->SetText(name);
}

bool WelcomeGameUI::NameIsLongEnough() const {
    return CharacterCount(input_playername->GetText()) >= kShortestName;
}

void WelcomeGameUI::Update() {
    const bool acceptable = NameIsLongEnough();
    confirmButton->SetInteractable(acceptable);
    shortNameAdvise->object().SetActive(!acceptable);
}

void WelcomeGameUI::SetPlayerName() {
    // Guards calls that do not come through the button, whose state Update sets just once a frame.
    if (!NameIsLongEnough()) return;
    GameDataHandle::SetPlayerName(input_playername->GetText());
    GameDataHandle::Save();
    Close();
    GameUI::RefreshUI();
    // Not Open, which would subscribe to the profile and the rental again.
    GameUI::Instance->menu->OpenWithoutReload();
    // The menu now opens on a loaded profile, which may claim its first day.
    ShellHooks::ShowDailyRewards(true);
}

}  // namespace KorvelStudios
