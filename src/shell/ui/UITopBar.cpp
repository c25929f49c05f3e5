/*
 * Drives the bar through static calls on the first instance created. SetState lays it out for a
 * screen type, subscribes to sign-in and game data, and fills it in; CloseTopBar hides it and
 * unsubscribes. In between, the two signals refresh the contents. `isShowTopBar`, not the panel's
 * `isOpen`, says whether the bar is up, and UpdateTopBar does nothing without it.
 */
#include "shell/ui/UITopBar.h"

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "kits/account/AccountService.h"
#include "shell/Hooks.h"
#include "shell/flow/SequenceEvent.h"
#include "shell/profile/GameDataHandle.h"
#include "shell/profile/LevelManager.h"
#include "shell/social/SocialGame.h"
#include "shell/ui/MoneyText.h"
#include "shell/ui/UIButton.h"

namespace KorvelStudios {

using namespace engine;

void UITopBar::Init() {
    if (!instance) instance = this;
}

void UITopBar::SetTopBarState(topBarType type) {
    if (instance) instance->SetState(type);
}

void UITopBar::CloseTopBar() {
    if (!instance) return;
    instance->isShowTopBar = false;
    instance->object().SetActive(false);
    instance->Unsubscribe();
}

void UITopBar::SetState(topBarType type) {
    using enum topBarType;
    // Kept in a member because OnSocialAuth needs it later to decide on the ranking button.
    isMenu = type == Menu;
    money->object().SetActive(true);
    back->object().SetActive(type == MoneyAndBack || type == MoneyBackPlayer);
    // The player is shown for the four other types, so MoneyBackPlayer has both the back button
    // and the player, and OnlyMoney has neither.
    player->SetActive(type != OnlyMoney && type != MoneyAndBack);
    settigns->object().SetActive(isMenu);
    ranking->object().SetActive(isMenu && SocialGame::IsAuth());
    background->SetEnabled(type != GamePause);
    // Has to be set before OnGameLoadData below, or UpdateTopBar would return without filling the
    // bar.
    isShowTopBar = true;
    object().SetActive(true);

    // SetState may run again while the bar is up; dropping the old connections first keeps each
    // handler connected once.
    Unsubscribe();
    SocialGame::onSocialAuth.Connect(this, &UITopBar::OnSocialAuth);
    GameDataHandle::onGamedataLoad.Connect(this, &UITopBar::OnGameLoadData);
    OnGameLoadData();
}

void UITopBar::Unsubscribe() {
    SocialGame::onSocialAuth.Disconnect(this);
    GameDataHandle::onGamedataLoad.Disconnect(this);
}

void UITopBar::UpdateTopBar(bool immediate) {
    if (!isShowTopBar) return;
    money->UpdateUI(!immediate);
    playerXpSlider->SetValue(LevelManager::CurrentLevelPercent());
    playerLevel->SetText(LevelManager::CurrentLevelString());
    playerName->SetText(GameDataHandle::PlayerName());
}

void UITopBar::Start() {
    UpdateTopBar(true);
    // A second refresh picks up what changed in the first half second, and does nothing if the bar
    // was closed meanwhile.
    SequenceEvent::CallDelay(
        this, [this] { UpdateTopBar(true); }, 0.5f);
    // The sign-in has usually finished before the bar first shows.
    if (SocialGame::IsAuth()) OnSocialAuth();
}

void UITopBar::OnGameLoadData() {
    money->UpdateNow();
    UpdateTopBar(true);
}

void UITopBar::OnSocialAuth() {
    // The picture stays hidden until the request succeeds, so a failed one leaves no image on
    // show.
    userImage->SetEnabled(false);
    SocialGame::GetUserImage(this, [this](SocialGame::Picture picture, bool success) {
        if (success) userImage->SetTexture(std::move(picture));
        userImage->SetEnabled(success);
    });
    // SetState may have run before the sign-in, when this button had to stay hidden.
    ranking->object().SetActive(isMenu && SocialGame::IsAuth());
}

void UITopBar::OpenRankingUI() {
    kits::AccountService::Current().ShowLeaderboards(kits::AccountService::TimeScope::AllTime,
                                                     [] { Log::Info("Leaderboards UI closed"); });
}

void UITopBar::OpenPlayerPerfilPanel() {
    ShellHooks::OpenPlayerProfile();
}

}  // namespace KorvelStudios
