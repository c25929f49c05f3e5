/*
 * Shows the wash screen and turns its buttons into calls on CarWashManager, whose static state
 * decides which of them are visible. Open switches the panel on, and UpdateUI repaints it from
 * carWashState, percentWash and WashPrice. StartWash checks that the player can pay, but the money
 * is taken later, in Exit. The advert takes another path: WashByAD pauses the bay's tweens, and
 * GetAdReward either completes the wash for free or lets a running one go on.
 */
#include "player_vehicles/wash/CarWashUI.h"

#include <fmt/format.h>

#include "engine/core/Tween.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "player_vehicles/wash/CarWash.h"
#include "shell/adverts/AdManager.h"
#include "shell/adverts/AdState.h"
#include "shell/adverts/RewardAd.h"
#include "shell/menu/GameUI.h"
#include "shell/profile/GameMain.h"
#include "shell/ui/PlayerAndMoneyInfo.h"
#include "shell/ui/UIDialog.h"

namespace KorvelStudios {

using namespace engine;
using State = CarWashManager::CarWashState;

void CarWashUI::OnCreate() {
    if (!instance) instance = this;
    // Looked up by name only when no reference is set; without a child called "bottom" it stays
    // empty and UpdateUI skips the bar.
    if (!bottomBar)
        if (const auto bottom = panel->transform().Find("bottom")) bottomBar = bottom->object();
    panel->SetActive(false);
}

void CarWashUI::Open() {
    panel->SetActive(true);
    // Set before UpdateUI, which returns at once while the screen counts as closed.
    isOpen = true;
    GameUI::CheckOverlappingUI();
    if (playerAndMoneyInfo) playerAndMoneyInfo->Open();
    const bool clean = CarWashManager::carWashState == State::IsClean;
    watchAdWash->SetActive(RewardAd::CanShow() && !clean);
    startWashButton->SetActive(!clean);
    UpdateUI();
}

void CarWashUI::UpdateUI() {
    if (!isOpen) return;
    const State state = CarWashManager::carWashState;
    carIsCean->SetActive(state == State::IsClean);
    // Comes after carIsCean is switched, because the bar's own visibility is worked out from the
    // flags of these three objects.
    if (bottomBar)
        bottomBar->SetActive(watchAdWash->ActiveSelf() || startWashButton->ActiveSelf() || carIsCean->ActiveSelf());
    exitWashButton->SetActive(state != State::Washing);
    onCompleteWashPanel->SetActive(state == State::Completed);
    percentWashing->object().SetActive(state == State::Washing);
    percentWashing->SetValueWithoutNotify(CarWashManager::percentWash);
    exitBtText->SetText("Sair");
    price->SetText("");
    // A price of 200 after a finished wash gives "Pagar e Sair" and "Custo da Lavagem: $200"; a
    // price of 0 keeps "Sair" and reads "GRÁTIS".
    if (state != State::IsClean) {
        const int cost = CarWashManager::WashPrice;
        if (state == State::Completed && cost > 0) exitBtText->SetText("Pagar e Sair");
        price->SetText(cost > 0 ? fmt::format("Custo da Lavagem: ${}", cost) : "Custo da Lavagem: GRÁTIS");
    }
    if (playerAndMoneyInfo) playerAndMoneyInfo->UpdateUI();
}

void CarWashUI::StartWash() {
    const State state = CarWashManager::carWashState;
    if (state == State::IsClean) return UIDialog::RequestShowDialog("Aviso", "O Veículo já está limpo");
    if (state != State::CanWash) return;
    // Nothing is deducted here, so Exit has to compare the balance with the price again.
    if (GameMain::PlayerMoney() >= CarWashManager::WashPrice) {
        CarWashManager::StartWash();
        startWashButton->SetActive(false);
        UpdateUI();
    } else {
        UIDialog::RequestShowDialog("Aviso", "Você não possuí dinheiro suficiente para a lavagem");
    }
}

void CarWashUI::Exit() {
    if (!isOpen || CarWashManager::carWashState == State::Washing) return;
    if (playerAndMoneyInfo) playerAndMoneyInfo->UpdateUI();
    // Leaving before any progress costs nothing. With a price of 120, a balance of 500 drops to
    // 380, while a balance of 50 leads to the advert or to ExitUnpaid.
    if (CarWashManager::percentWash > 0.f) {
        const int cost = CarWashManager::WashPrice;
        if (GameMain::PlayerMoney() >= cost) {
            GameMain::SetPlayerMoney(GameMain::PlayerMoney() - cost);
        } else if (cost > 0) {
            // Only an advert can pay; where none can be shown the player would never get out.
            if (RewardAd::CanShow()) return AlertOutMoney();
            Close();
            return CarWashManager::ExitUnpaid();
        }
    }
    Close();
    CarWashManager::Exit();
}

void CarWashUI::AlertOutMoney() {
    // The answer comes after this call has returned, so the callback keeps a Ref and tests it
    // before use.
    UIDialog::RequestDialog_WatchAD(
        "Atenção",
        "Você não possuí dinheiro suficiente para pagar a lavagem\nAssista à um anuncio para lavar totalmente Grátis",
        [self = Ref<CarWashUI>(this)] {
            if (self) self->WashByAD();
        });
}

void CarWashUI::WashByAD() {
    if (CarWashManager::currentCarWash) Tween::PauseAll(CarWashManager::currentCarWash->transform());
    AdManager::ShowRewardAd(this, [this](AdState state) { GetAdReward(state); });
}

void CarWashUI::GetAdReward(AdState state) {
    // An advert that was not completed resumes the tweens only during Washing. When it was offered
    // on the way out, the wash has already ended and the screen stays as it was.
    if (state == AdState::Completed) {
        CarWashManager::CompleteWashInstantFree();
        watchAdWash->SetActive(false);
        UpdateUI();
    } else if (CarWashManager::carWashState == State::Washing && CarWashManager::currentCarWash) {
        Tween::ResumeAll(CarWashManager::currentCarWash->transform());
    }
}

void CarWashUI::Close() {
    isOpen = false;
    if (playerAndMoneyInfo) playerAndMoneyInfo->Close();
    panel->SetActive(false);
    GameUI::CheckOverlappingUI();
}

}  // namespace KorvelStudios
