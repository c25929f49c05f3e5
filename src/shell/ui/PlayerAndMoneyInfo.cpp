/*
 * Fills the block with the player's name, picture, level and money. Open sets the values at once
 * and requests the picture, which arrives through a callback; UpdateUI refreshes the same values
 * but lets the money count.
 */
#include "shell/ui/PlayerAndMoneyInfo.h"

#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "shell/profile/GameDataHandle.h"
#include "shell/profile/LevelManager.h"
#include "shell/social/SocialGame.h"
#include "shell/ui/MoneyText.h"

namespace KorvelStudios {

using namespace engine;

void PlayerAndMoneyInfo::Open() {
    UIPanel::Open();
    if (!perfilIcon) perfilIcon = player->GetInChildren<ui::RawImage>();
    // The callback holds the icon itself, not this panel. A failed request hides the picture.
    SocialGame::GetUserImage(perfilIcon, [icon = perfilIcon](SocialGame::Picture picture, bool success) {
        if (success) icon->SetTexture(std::move(picture));
        icon->SetEnabled(success);
    });
    UpdateTopBar(true);
}

void PlayerAndMoneyInfo::UpdateTopBar(bool immediate) {
    // The flag is turned round: MoneyText asks whether to animate, not whether to be immediate.
    money->UpdateUI(!immediate);
    player->transform().Find("player_name")->object().Get<ui::Text>()->SetText(GameDataHandle::PlayerName());
    playerXpSlider->SetValue(LevelManager::CurrentLevelPercent());
    playerLevel->SetText(LevelManager::CurrentLevelString());
}

}  // namespace KorvelStudios
