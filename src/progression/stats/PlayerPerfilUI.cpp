/*
 * Fills and runs the profile panel and its rows of statistics. Open shows the panel, loads the
 * name and picture, finds the sign-in labels by child name and then calls Update, which rewrites
 * the statistics and sign-in status for as long as the panel is open. Sign-in state is polled from
 * SocialGame, so a sign-in that ends while the panel is open shows without any event. A typed name
 * reaches the profile through CloseAndApply; Close on its own drops it.
 */
#include "progression/stats/PlayerPerfilUI.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/data/Format.h"
#include "engine/platform/Clipboard.h"
#include "engine/platform/Device.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "progression/stats/PlayerStatsManager.h"
#include "shell/menu/GameUI.h"
#include "shell/profile/GameDataHandle.h"
#include "shell/profile/GameMain.h"
#include "shell/social/SocialGame.h"
#include "shell/ui/UIDialog.h"
#include "shell/ui/UIFormatStringHelper.h"

using namespace engine;

namespace KorvelStudios {
namespace {

// Counts characters by skipping UTF-8 continuation bytes, those of the form 10xxxxxx. "Zé" takes
// three bytes but counts as 2, so it passes kShortestName, while a lone "é" counts as 1 and is
// refused.
int CharacterCount(std::string_view utf8) {
    return int(std::ranges::count_if(utf8, [](unsigned char byte) { return (byte & 0xC0) != 0x80; }));
}

void Show(const Ref<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

// Looks up the path row/label below Content, such as "lucro/value". A missing row or label is
// skipped silently, so the names here must match the scene's objects exactly.
void PlayerSocialStatsUI::SetValueText(std::string_view row, const std::string& text, std::string_view label) {
    if (!Content) return;
    const Ref<Transform> found = Content->Find(std::string(row) + "/" + std::string(label));
    if (!found) return;
    if (const auto text_ = found->object().Get<ui::Text>()) text_->SetText(text);
}

void PlayerSocialStatsUI::UpdateUI() {
    SetValueText("lucro", "$ " + FormatNumber(PlayerStatsManager::lucroTotal()["value"].AsInt(), "N"));
    SetValueText("gasto", "$ " + FormatNumber(PlayerStatsManager::gastoTotal()["value"].AsInt(), "N"));
    SetValueText("distancia total",
                 UIFormatStringHelper::FormatDistance(PlayerStatsManager::distanciaTotal()["value"].AsFloat()));
    SetValueText("tempo acima 120",
                 UIFormatStringHelper::FormatTimer(PlayerStatsManager::tempoAcima120()["value"].AsFloat()));
    SetValueText("tempo acima 150",
                 UIFormatStringHelper::FormatTimer(PlayerStatsManager::tempoAcima150()["value"].AsFloat()));
    SetValueText("postes", fmt::format("{}", PlayerStatsManager::postesReparados()["value"].AsInt()));
    const Json top = PlayerStatsManager::velocidadeMaxima();
    SetValueText("velo maxima", fmt::format("{} Km/h", top["value"].AsInt()));
    // The one row with a second label: the car's name sits beside the speed.
    SetValueText("velo maxima", "Veículo: " + top["car_name"].AsText(), "vehicle_name");
}

void PlayerPerfilUI::OpenPlayerPerfilPanel() {
    if (Instance) Instance->Open();
}

void PlayerPerfilUI::OnPanelCreate() {
    if (!Instance) Instance = this;
    object().SetActive(false);
}

void PlayerPerfilUI::Open() {
    UIPanel::Open();
    Show(panel, true);
    // Loaded here and not in Update, which would otherwise overwrite what the player is typing.
    playerNameInputField->SetTextWithoutNotify(GameDataHandle::PlayerName());
    GameUI::CheckOverlappingUI();

    // The picture's request belongs to the image, so that it dies with the panel.
    playerImage->SetEnabled(false);
    // The picture stays hidden until the answer comes, and gets its texture before it is shown.
    // The callback captures the image and not the panel.
    SocialGame::GetUserImage(playerImage, [image = playerImage](SocialGame::Picture picture, bool found) {
        if (found) image->SetTexture(std::move(picture));
        image->SetEnabled(found);
    });
    Show(androidSignInPanel, Device::IsAndroid());
    Show(iphoneSignInPanel, Device::IsIPhone());
    // The guest panel gives way only to a signed-in player on a phone. Update repeats this test.
    Show(convidadoPanel, !SocialGame::IsAuth() || !Device::IsMobile());
    if (convidadoPanel)
        if (const auto id = convidadoPanel->transform().Find("user_id"))
            id->object().Get<ui::Text>()->SetText("ID Convidado: " + GameDataHandle::UserUID());
    if (androidSignInPanel) {
        const Ref<Transform> disconnected = androidSignInPanel->transform().Find("DisconnectedPanel");
        const Ref<Transform> connected = androidSignInPanel->transform().Find("ConnectedPanel");
        // A child that is not found leaves an empty reference, which Show and Update pass over.
        UnConnectedPanel = disconnected ? Ref(disconnected->object()) : Ref<SceneObject>();
        ConnectedPanel = connected ? Ref(connected->object()) : Ref<SceneObject>();
        if (ConnectedPanel) {
            if (const auto name = ConnectedPanel->transform().Find("user_name"))
                userNameConnection = name->object().Get<ui::Text>();
            if (const auto id = ConnectedPanel->transform().Find("user_id"))
                userIdConnection = id->object().Get<ui::Text>();
        }
    }
    // Fills the labels at once; Update returns early unless isOpen is already set by now.
    Update();
}

void PlayerPerfilUI::Update() {
    if (!isOpen) return;
    if (playerSocialStats) playerSocialStats->UpdateUI();
    const bool signedIn = SocialGame::IsAuth();
    Show(convidadoPanel, !signedIn || !Device::IsMobile());
    Show(UnConnectedPanel, !signedIn);
    Show(ConnectedPanel, signedIn);
    if (userNameConnection) userNameConnection->SetText(SocialGame::userName);
    if (userIdConnection) userIdConnection->SetText("ID: " + SocialGame::userId);
}

void PlayerPerfilUI::Close() {
    UIPanel::Close();
    Show(panel, false);
    GameUI::CheckOverlappingUI();
}

// The length test comes before anything is stored, so a refused name leaves the profile as it was.
void PlayerPerfilUI::CloseAndApply() {
    const std::string name = playerNameInputField->GetText();
    if (CharacterCount(name) < kShortestName) {
        UIDialog::RequestShowDialog("Aviso", "Este nome é muito curto");
        return;
    }
    GameDataHandle::SetPlayerName(name);
    GameMain::Save();
    Close();
}

// Only ever signs in: a call while signed in, or while a sign-in is under way, does nothing.
void PlayerPerfilUI::ChangeSocialConnection() {
    if (SocialGame::IsAuth() || SocialGame::IsAuthnig || !SocialGame::Instance) return;
    SocialGame::Instance->Authenticate(SocialGame::Instance, {});
}

// Falls back to the profile's id under the same condition that shows the guest panel, so the
// copied id is the one on display.
std::string PlayerPerfilUI::UserId() {
    if (Device::IsMobile() && SocialGame::IsAuth()) return SocialGame::userId;
    return GameDataHandle::UserUID();
}

void PlayerPerfilUI::CopyUserID() {
    Clipboard::SetText(UserId());
    UIDialog::RequestShowDialog("Aviso", "ID Copiado com sucesso");
}

}  // namespace KorvelStudios
