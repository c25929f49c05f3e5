/*
 * Shows the company's screens: the menu that starts a run, the countdown, the time-out and the
 * payout. Menu choices make a fresh manager and start it; from then on the panels read their
 * numbers from that manager's currentJob and keep no copy. The time-out panel leads back into the
 * run or to its ending, and the payout credits money and experience as it opens. Confirming the
 * payout releases the manager's state before the menu returns, so that another run can start.
 * Callbacks from dialogs and adverts arrive later and test their panel before using it.
 */
#include "jobs_world/energy/EnergiaJobUI.h"

#include <fmt/format.h>

#include "engine/core/Transform.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "jobs_world/energy/EnergiaJobGameplay.h"
#include "jobs_world/energy/EnergiaJobManager.h"
#include "jobs_world/energy/EnergyCablesUI.h"
#include "jobs_world/jobs/JobBonusUI.h"
#include "player_vehicles/player_car/PlayerCarManager.h"
#include "shell/adverts/AdManager.h"
#include "shell/adverts/RewardAd.h"
#include "shell/menu/GameUI.h"
#include "shell/profile/GameMain.h"
#include "shell/profile/LevelManager.h"
#include "shell/ui/PlayerAndMoneyInfo.h"
#include "shell/ui/UIDialog.h"
#include "shell/ui/UIFormatStringHelper.h"

using namespace engine;

namespace KorvelStudios::Gameplay::GameJob::Energia {
namespace {

constexpr Color kWarningColor{0.91f, 0.34f, 0.37f, 1.f};
constexpr const char* kInfoTitle = "Informação";

/// The run that the screens show, if there is one.
const EnergiaJob* CurrentRun() {
    const Ref<EnergiaJobManager> manager = EnergiaJobManager::Instance();
    return manager ? &manager->currentJob : nullptr;
}

bool Open(const Ref<UIPanel>& panel) {
    // A panel that the scene does not have counts as closed.
    return panel && panel->isOpen;
}

void CloseIfOpen(const Ref<UIPanel>& panel) {
    if (Open(panel)) panel->Close();
}

/// Shows the dialogs one after another, then runs `done`.
void Chain(std::vector<std::string> messages, std::function<void()> done, std::size_t at = 0) {
    // For three messages `at` goes through 0, 1 and 2, and the call with 3 runs `done`. An empty
    // list runs it at once.
    if (at >= messages.size()) {
        done();
        return;
    }
    // Copied out first, because the whole list moves into the callback in the same call that shows
    // this text.
    std::string message = messages[at];
    UIDialog::RequestShowDialog(
        kInfoTitle, std::move(message), false,
        [messages = std::move(messages), done = std::move(done), at] { Chain(messages, done, at + 1); });
}

}  // namespace

// The manager

void EnergiaJobUIManager::OnCreate() {
    // The first manager to appear keeps the place; a later one does not replace it.
    if (!Instance) Instance = this;
    HideTopText();
}

bool EnergiaJobUIManager::isOverlayUI() {
    if (!Instance) return false;
    // The countdown is left out: it stays up while the player drives and does not count as an
    // overlay.
    return Open(Instance->menu) || Open(Instance->energyCables) || Open(Instance->finishUI) ||
           Open(Instance->timeOutPanel);
}

void EnergiaJobUIManager::CloseAll_IfAny() {
    if (!Instance) return;
    Instance->CloseAll();
    // CloseAll leaves the company menu alone, so it is closed separately here.
    CloseIfOpen(Instance->menu);
}

void EnergiaJobUIManager::ShowTopText(std::string_view text) {
    if (!topTextIndicator) return;
    // HideTopText takes only the alpha to 0, and the object may also start out inactive in the
    // scene, so both are set.
    topTextIndicator->object().SetActive(true);
    topTextIndicator->SetAlpha(1.f);
    if (topText) topText->SetText(text);
}

void EnergiaJobUIManager::HideTopText() {
    if (topTextIndicator) topTextIndicator->SetAlpha(0.f);
}

void EnergiaJobUIManager::CloseOverlaps() {
    // These are the panels that cover the game during a run; CloseAll adds the countdown and the
    // top text to them.
    CloseIfOpen(energyCables);
    CloseIfOpen(finishUI);
    CloseIfOpen(timeOutPanel);
}

void EnergiaJobUIManager::CloseAll() {
    CloseOverlaps();
    CloseIfOpen(timerUI);
    // A give-up leaves the time-out panel on screen, though no longer counted as open, until now.
    if (timeOutPanel) timeOutPanel->object().SetActive(false);
    HideTopText();
}

// The company menu

void EnergiaJobMenuUI::Open() {
    UIPanel::Open();
    // Asked after the base class has opened the panel, since isOverlayUI goes by the open flags.
    GameUI::CheckOverlappingUI();
    CloseJobTimeDificultPanel();
}

void EnergiaJobMenuUI::Close() {
    UIPanel::Close();
    CloseJobTimeDificultPanel();
    GameUI::CheckOverlappingUI();
}

void EnergiaJobMenuUI::StartTimedJob() {
    // While the key is 0, the explanation comes first and leads on to the difficulty panel by
    // itself. Afterwards the panel opens directly.
    if (Preferences::GetInt(kTimeInfoKey) != 0) return OpenJobTimeDificultPanel();
    TimedInformation(true);
}

void EnergiaJobMenuUI::StartUntimedJob() {
    if (Preferences::GetInt(kUntimeInfoKey) != 0) return InitializeJobUnTime();
    UntimedInformation(true);
}

void EnergiaJobMenuUI::TimedInformation(bool starting) {
    Chain({"Postes espalhados aleatoriamente pela cidade estão com defeito\n siga a rota marcada no GPS e conecte os "
           "fios para concluir a tarefa",
           "Complete o máximo de tarefas antes que o tempo acabe, receba 30 segundos para cada tarefa completada",
           "Após 10 reparos concluídos passe pela companhia de energia para ganhar um Bônus de tempo"},
          [self = Ref(this), starting] {
              // Written after the last dialog, so an explanation broken off halfway is shown again
              // next time.
              Preferences::SetInt(kTimeInfoKey, 1);
              // The menu may be gone by the time the dialogs are through. With `starting` false,
              // the texts are shown without leading into a run.
              if (starting && self) self->OpenJobTimeDificultPanel();
          });
}

void EnergiaJobMenuUI::UntimedInformation(bool starting) {
    Chain({"Vá ao local marcado no GPS para reparar o poste, conecte os fios para concluir a tarefa",
           "Quando reparar o poste volte para a companhia de energia para receber seu dinheiro"},
          [self = Ref(this), starting] {
              // As with the timed texts, the key is written once the last dialog is done, and the
              // run starts only if the menu still exists.
              Preferences::SetInt(kUntimeInfoKey, 1);
              if (starting && self) self->InitializeJobUnTime();
          });
}

void EnergiaJobMenuUI::OpenJobTimeDificultPanel() {
    if (dificuldadePanel) dificuldadePanel->SetActive(true);
}

void EnergiaJobMenuUI::CloseJobTimeDificultPanel() {
    if (dificuldadePanel) dificuldadePanel->SetActive(false);
}

namespace {

/// A fresh manager for each run, unless one is under way.
template <class Begin>
void StartRun(EnergiaJobMenuUI& menu, Begin begin) {
    // An untimed run keeps InProgress even while it ends, so it blocks a new one until OnExitJob
    // sets None.
    if (const Ref<EnergiaJobManager> old = EnergiaJobManager::Instance(); old && old->state == JobState::InProgress)
        return;
    const Ref<EnergiaJobManager> manager = EnergiaJobManager::Initialize();
    // Outside a gameplay scene there is no manager to start, and the menu stays open.
    if (!manager) return;
    begin(*manager);
    menu.Close();
}

}  // namespace

void EnergiaJobMenuUI::InitializeJobTime() {
    StartRun(*this, [](EnergiaJobManager& manager) { manager.StartTimeJob(); });
}

void EnergiaJobMenuUI::InitializeJobTimeEasy() {
    StartRun(*this, [](EnergiaJobManager& manager) {
        manager.StartTimeJobEasyMode();
        manager.currentJob.Settings.EASY = true;
    });
}

void EnergiaJobMenuUI::InitializeJobUnTime() {
    StartRun(*this, [](EnergiaJobManager& manager) { manager.StartUnTimeJob(); });
}

// The countdown

void EnergiaJobTimerUI::Open() {
    UIPanel::Open();
    // Puts back the white, unscaled text in case an earlier run ended during the warning.
    UpdateWarning(false);
    if (addTimeIndic) addTimeIndic->SetAlpha(0.f);
    // Refresh does not touch this mark before the tenth repair, so it has to be hidden here.
    if (bonusTimeAvaliable) bonusTimeAvaliable->SetActive(false);
}

void EnergiaJobTimerUI::Close() {
    UIPanel::Close();
    if (addTimeIndic) addTimeIndic->SetAlpha(0.f);
}

void EnergiaJobTimerUI::Refresh() {
    const EnergiaJob* run = CurrentRun();
    if (!run || !isOpen) return;
    const EnergiaJobRouteGameplayInfos& info = run->GameplayInfo;
    if (textTimer) textTimer->SetText(UIFormatStringHelper::FormatTimer(info.TIME_LEFT));
    if (completeds) completeds->SetText(std::to_string(info.COMPLETED_COUNT));
    if (bonusTimeAvaliable && run->Settings.IS_TIMED && info.COMPLETED_COUNT > 9)
        bonusTimeAvaliable->SetActive(info.BONUS_TIME_LEFT == 0.f);
    // Acts on a change alone, so the animations are not restarted at each refresh. Added time that
    // lifts the clock above the limit ends the warning the same way.
    if (const bool warning = info.TIME_LEFT <= kWarningSeconds; warning != isWarningTime) UpdateWarning(warning);
}

void EnergiaJobTimerUI::UpdateWarning(bool value) {
    // Both go before anything is set: a pulse still running would overwrite the scale that is
    // reset below.
    pulse_.Kill();
    tint_.Kill();
    if (textTimer) {
        Transform& transform = textTimer->object().transform();
        if (value) {
            // A loop count of -1 never ends by itself, so the handle is kept for the Kill above.
            pulse_ = Tween::Scale(transform, 1.15f, 0.5f).SetLoops(-1, LoopType::Yoyo);
            tint_ = Tween::To(
                textTimer, [text = textTimer] { return text->GetColor(); },
                [text = textTimer](Color color) { text->SetColor(color); }, kWarningColor, 0.25f);
        } else {
            textTimer->SetColor(kWhite);
            transform.SetLocalScale(Vec3(1.f));
        }
    }
    isWarningTime = value;
}

// Animates the label and nothing more; callers change TIME_LEFT themselves.
void EnergiaJobTimerUI::AddTimeAnimate(int seconds) {
    if (!addTimeIndic) return;
    // A second gain during the animation starts it over from the bottom with its own number.
    addTime_.Kill();
    addTimeIndic->SetAlpha(0.f);
    ui::RectTransform& rect = ui::RectTransform::Of(addTimeIndic->object());
    rect.SetAnchoredPosition({0.f, -200.f});
    if (addTimeText) addTimeText->SetText(fmt::format("+{}s", seconds));
    const Ref<ui::CanvasGroup> group = addTimeIndic;
    // The label fades in over 0.25 s while it climbs from -200 to -100 in 2 s. The fade-out starts
    // at 1.5 s and is done at 1.75 s, shortly before the climb ends.
    addTime_ = Tween::Sequence(*this)
                   .Join(Tween::Fade(group, 1.f, 0.25f))
                   .Join(Tween::Value(group, -200.f, -100.f, 2.f,
                                      [group](float y) {
                                          // The label may be destroyed while the tween still runs,
                                          // so the reference is tested at each step.
                                          if (group)
                                              ui::RectTransform::Of(group->object()).SetAnchoredPosition({0.f, y});
                                      }))
                   .Insert(1.5f, Tween::Fade(group, 0.f, 0.25f));
}

// The time-out

void EnergiaJobTimeOutPanel::Open() {
    UIPanel::Open();
    const EnergiaJob* run = CurrentRun();
    // One continue a run: after the first, the count is 1 and the offer stays hidden at the next
    // time-out.
    if (adContent) adContent->SetActive(run && run->GameplayInfo.AD_TRY_AGAIN_COUNT <= 0 && RewardAd::CanShow());
    GameUI::CheckOverlappingUI();
}

void EnergiaJobTimeOutPanel::Close() {
    UIPanel::Close();
    GameUI::CheckOverlappingUI();
}

void EnergiaJobTimeOutPanel::WatchAdToContinue() {
    const Ref<EnergiaJobManager> manager = EnergiaJobManager::Instance();
    if (!isOpen || !manager || manager->IsEnding()) return;
    AdManager::ShowRewardAd(manager, [self = Ref(this), manager](AdState result) {
        // The advert takes time, and the player may have given up or the run may have ended
        // meanwhile. A late reward must not restart the clock then.
        if (result != AdState::Completed || !self || !self->isOpen || manager->IsEnding()) return;
        ++manager->currentJob.GameplayInfo.AD_TRY_AGAIN_COUNT;
        EnergiaJobGameplay::ContinueJob();
        self->Close();
    });
}

void EnergiaJobTimeOutPanel::CancelJob() {
    if (!isOpen) return;
    // Only the flag is cleared, so the panel stays in view until the black screen. A second press
    // or a late advert reward already finds it closed.
    isOpen = false;
    GameUI::CheckOverlappingUI();
    EnergiaJobGameplay::OnFailTimeOut();
}

// The payout

void EnergiaJobFinishUI::Open() {
    const EnergiaJob* run = CurrentRun();
    // Without a run nothing opens, and nothing is paid.
    if (!run) return;
    UIPanel::Open();
    if (playerInfo) playerInfo->Open();
    if (!bonusUI) bonusUI = object().GetInChildren<JobBonusUI>(Inactive::Include);
    // This and the vehicle bonus come before the totals below, which go through bonusUI's Apply.
    if (bonusUI) bonusUI->ShowBonusUI();
    BonusVehicle();

    const EnergiaJobRouteGameplayInfos& info = run->GameplayInfo;
    completedCount->SetText(fmt::format("{}", info.COMPLETED_COUNT));
    totalPlayerTime->SetText(UIFormatStringHelper::FormatTimer(info.PLAYER_TIME));
    totalPlayerDistance->SetText(UIFormatStringHelper::FormatDistance(info.PLAYER_DISTANCE));
    completedCountMoney->SetText(fmt::format("+ ${}", run->GET_MONEY_PER_TASK()));
    // With no repairs there is nothing to double, so the advert is not offered.
    RewardAdButton->SetActive(RewardAd::CanShow() && info.COMPLETED_COUNT > 0);
    RewardedIndicator->SetActive(false);
    const int money = GetMoneyTotal(), xp = GetXpTotal();
    totalMoney->SetText(fmt::format("+ $ {}", money));
    totalXp->SetText(fmt::format("+ Xp {}", xp));
    // Twice the total, because the advert pays the same sum again. Ten repairs at 60 give 600
    // money and 180 XP without a bonus, and the offer reads 1200 and 360.
    bonusMoney2X->SetText(fmt::format("$ {}", 2 * money));
    bonusXp2X->SetText(fmt::format("+ Xp {}", 2 * xp));
    // The money is credited on opening and not on confirming, so a second Open would pay again.
    // FinishOnce keeps it to one a run.
    Pay();
    GameUI::CheckOverlappingUI();
}

void EnergiaJobFinishUI::BonusVehicle() {
    using enum VehicleJob::VehicleBonusType;
    // The spawned truck is gone by now, so the bonus comes from the vehicle the player was put
    // back into.
    const Ref<SceneObject> car = PlayerCarManager::player_targetVehicle.gameObject();
    const Ref<VehicleJob> profile = car ? car->Get<VehicleJob>() : nullptr;
    if (!profile || !bonusUI) return;
    const VehicleJob::VehicleBonus bonus = profile->vehicleBonus;
    // Bonuses of other types are ignored here.
    if (bonus.type == EveryoneMoney || bonus.type == EveryoneJob) bonusUI->ShowVehicleBonus(bonus);
}

void EnergiaJobFinishUI::Pay() {
    // Totals are worked out anew at each payment, so the advert's second payment equals the first
    // as long as run and bonuses are unchanged.
    GameMain::AddPlayerMoney(GetMoneyTotal());
    LevelManager::AddExperience(GetXpTotal());
    if (playerInfo) playerInfo->UpdateUI();
}

int EnergiaJobFinishUI::GetMoneyTotal() const {
    const EnergiaJob* run = CurrentRun();
    const int money = run ? run->GET_MONEY_PER_TASK() : 0;
    // Without a bonus panel the plain amount is paid.
    return bonusUI ? bonusUI->Apply(money) : money;
}

int EnergiaJobFinishUI::GetXpTotal() const {
    const EnergiaJob* run = CurrentRun();
    // Derived from the money before any bonus, so a money bonus does not raise the experience a
    // second time.
    const int xp = run ? run->GET_PLAYER_TOTAL_XP() : 0;
    return bonusUI ? bonusUI->Apply(xp) : xp;
}

void EnergiaJobFinishUI::ShowAd_Get2X() {
    const Ref<EnergiaJobManager> manager = EnergiaJobManager::Instance();
    if (!manager || !isOpen) return;
    AdManager::ShowRewardAd(manager, [self = Ref(this)](AdState result) {
        // The indicator marks a reward already paid: if two adverts complete, the second pays
        // nothing.
        if (result != AdState::Completed || !self || !self->isOpen || self->RewardedIndicator->ActiveSelf()) return;
        self->RewardAdButton->SetActive(false);
        self->RewardedIndicator->SetActive(true);
        self->Pay();
    });
}

void EnergiaJobFinishUI::Close() {
    UIPanel::Close();
    if (playerInfo) playerInfo->Close();
    GameUI::CheckOverlappingUI();
}

void EnergiaJobFinishUI::ConfirmClose() {
    // A second press finds the payout closed and does nothing.
    if (!isOpen) return;
    Close();
    // Sets the state to None, without which the menu opened below would refuse to start a new run
    // while the old one still read InProgress.
    if (const Ref<EnergiaJobManager> manager = EnergiaJobManager::Instance()) manager->OnExitJob();
    if (EnergiaJobUIManager::Instance && EnergiaJobUIManager::Instance->menu)
        EnergiaJobUIManager::Instance->menu->Open();
}

}  // namespace KorvelStudios::Gameplay::GameJob::Energia
