/*
 * Compares the cloud copy with the local profile and, when they differ, lets the player pick one.
 * The copy waits in the static cloudData_, whose existence is itself the mark of a pending choice.
 * The panel opens at once if the welcome screen is open, or else when that screen opens and calls
 * ShowPendingChoice. Either answer empties cloudData_, which also lets SocialGame::SaveGame upload
 * again.
 */
#include "shell/social/ConflictSaveGameUI.h"

#include <fmt/format.h>

#include "engine/data/Format.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "shell/profile/GameData.h"
#include "shell/profile/GameDataHandle.h"
#include "shell/profile/LevelManager.h"
#include "shell/social/WelcomeLoginScreen.h"

using namespace engine;

namespace KorvelStudios {

namespace {

bool WelcomeIsOpen() {
    return WelcomeLoginScreen::Instance && WelcomeLoginScreen::Instance->isOpen;
}

void FillSlot(const SceneObject& slot, const Json& player, const Json& garage) {
    const auto show = [&](std::string_view child, const std::string& text) {
        slot.transform().Find(child)->object().Get<ui::Text>()->SetText(text);
    };
    const std::string savedTime = player["saved_time"].AsText();
    show("perfil_name", "Nome:\n" + player["player_name"].AsText());
    show("level", fmt::format("Nível: {}", LevelManager::CalculateLevel(player["xp"].AsInt())));
    show("money", "Dinheiro:\r\n$ " + FormatNumber(player["money"].AsInt(), "N0"));
    show("car_count", fmt::format("Carros: {}", garage["vehicles"].Count()));
    show("saved_time", "Salvo em:\r\n" + (savedTime.empty() ? "???" : savedTime));
}

}  // namespace

bool ConflictSaveGameUI::CheckConflicAndShow(const Json& cloudSaveGame) {
    // Three fields decide for the whole profile. With equal time, money and XP there is no
    // conflict, whatever the garages hold.
    const auto agree = [&](std::string_view key) { return GameData::player[key] == cloudSaveGame["player"][key]; };
    if (agree("saved_time") && agree("money") && agree("xp")) return false;

    // Once the welcome screen has opened and closed, the copy is not kept, yet the result is still
    // true, so the caller does not load it over the local profile.
    if (WelcomeIsOpen() || !WelcomeLoginScreen::HasOpened()) cloudData_ = cloudSaveGame;
    if (WelcomeIsOpen()) ShowPendingChoice();
    return true;
}

void ConflictSaveGameUI::ShowPendingChoice() {
    if (Instance && IsChoicePending()) Instance->ShowConflict(cloudData_);
}

void ConflictSaveGameUI::OnPanelCreate() {
    if (!Instance) Instance = this;
}

void ConflictSaveGameUI::ShowConflict(Json cloudSaveGame) {
    // Taken by value because ShowPendingChoice passes cloudData_ itself; moving from a separate
    // copy avoids moving the member into itself.
    cloudData_ = std::move(cloudSaveGame);
    FillSlot(*localSaveItem, GameData::player, GameData::garage);
    FillSlot(*cloudSaveItem, cloudData_["player"], cloudData_["garage"]);
    // The other profile is lost for good, so one key press too many must fall on the one that has come further.
    const bool localIsAhead =
        GameDataHandle::XP() > cloudData_["player"]["xp"].AsInt() && !GameDataHandle::PlayerNoName();
    // With 500 XP against 300 and a name, the local slot gets the focus. Equal XP, or a local
    // profile without a name, gives it to the cloud slot.
    panel->GetInChildren<ui::FocusScope>()->first =
        (localIsAhead ? localSaveItem : cloudSaveItem)->GetInChildren<ui::Selectable>();
    Open();
}

void ConflictSaveGameUI::Open() {
    UIPanel::Open();
    // SetHide changes only what is drawn and leaves the welcome screen open, so Close can find it
    // open and show it again.
    if (WelcomeIsOpen()) WelcomeLoginScreen::Instance->SetHide(true);
    panel->SetActive(true);
}

void ConflictSaveGameUI::Close() {
    UIPanel::Close();
    if (WelcomeIsOpen()) WelcomeLoginScreen::Instance->SetHide(false);
    panel->SetActive(false);
}

void ConflictSaveGameUI::SelectLocalData() {
    // Dropping the copy is the whole answer: the local profile is already in use.
    cloudData_ = Json();
    Close();
}

void ConflictSaveGameUI::SelectCloudData() {
    // The exchange empties cloudData_ before the load starts, so the choice is no longer pending
    // during it, and a second press loads nothing.
    if (IsChoicePending()) GameDataHandle::instance->LoadFromCloud(std::exchange(cloudData_, Json()));
    Close();
}

}  // namespace KorvelStudios
