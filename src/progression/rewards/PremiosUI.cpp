/*
 * Switches between three tabs, pays a one-time reward for visiting each social page, and shows how
 * far the truck task has come. Tab changes, by tap or by code, pass through OpenTab, which sets
 * the toggles silently and then redraws from them. Whether a page has been paid is kept in the
 * preferences, while the task row combines a number from the profile with the state of the
 * catalogue's task. Payment for a page happens in a delayed call, so the flag is read both when
 * the page is tapped and when the delay ends.
 */
#include "progression/rewards/PremiosUI.h"

#include <fmt/format.h>

#include "engine/core/Transform.h"
#include "engine/platform/OpenUrl.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player_vehicles/garage/VehicleDatabase.h"
#include "progression/daily/DailyRewardsUI.h"
#include "progression/roleta/RoletaUI.h"
#include "shell/flow/SequenceEvent.h"
#include "shell/network/ServiceSettings.h"
#include "shell/profile/GameData.h"
#include "shell/profile/GameMain.h"
#include "shell/ui/UIDialog.h"
#include "shell/ui/UITab.h"

using namespace engine;

namespace KorvelStudios {
namespace {

/// The first object of that name anywhere below the row of that name.
Ref<SceneObject> Below(const Transform& under, std::string_view name) {
    for (int i = 0; i < under.ChildCount(); ++i) {
        Transform& child = under.Child(i);
        if (child.object().Name() == name) return child.object();
        if (const Ref<SceneObject> found = Below(child, name)) return found;
    }
    return {};
}

// The row is looked up by Transform::Find and the part anywhere beneath it, since part names such
// as "check" recur in several rows. Missing content, row or part gives an empty reference, which
// callers test for.
Ref<SceneObject> ChildOf(const Ref<SceneObject>& content, std::string_view row, std::string_view name) {
    if (!content) return {};
    const Ref<Transform> found = content->transform().Find(row);
    return found ? Below(*found, name) : Ref<SceneObject>();
}

}  // namespace

bool PremiosUI::Flag(const char* key) {
    return Preferences::GetInt(key) > 0;
}

void PremiosUI::OnPanelCreate() {
    if (!Instance) Instance = this;
    object().SetActive(false);
    for (const auto& [tab, open] : {std::pair{premiosTab, &PremiosUI::OpenPremiosTab},
                                    {socialTab, &PremiosUI::OpenSocialTab},
                                    {tarefasTab, &PremiosUI::OpenTarefasTab}}) {
        tab->onValueChanged.Connect(this, [this, open](bool on) {
            // Acts only on the tab being switched on; the one switched off by the same tap also
            // reports a change and must not open itself again.
            if (on) (this->*open)();
        });
    }
}

void PremiosUI::Open() {
    UIPanel::Open();
    // Opens on the social tab while at least one page is still unpaid, and on the rewards tab once
    // all three are paid.
    if (instagramReward() && youtubeReward() && facebookReward()) {
        OpenPremiosTab();
    } else {
        OpenSocialTab();
    }
}

void PremiosUI::Close() {
    UIPanel::Close();
}

void PremiosUI::OnEnable() {
    UpdateUI();
}

void PremiosUI::OpenTab(const Ref<UITab>& chosen) {
    for (const Ref<UITab>& tab : {premiosTab, socialTab, tarefasTab}) {
        const bool on = tab == chosen;
        // Set without notification because the change handlers lead back here; a notifying call
        // would re-enter this method for the tab just chosen.
        tab->SetIsOnWithoutNotify(on);
        if (tab->transform().ChildCount() > 0) tab->transform().Child(0).object().SetActive(on);
    }
    UpdateUI();
}

void PremiosUI::FillSocialRow(std::string_view row, bool paid) {
    // An unpaid row shows the amount, "$1000", and a paid one "RESGATADA", both in the same green.
    if (const auto value = ChildOf(socialContent, row, "premioValue"))
        value->Get<ui::Text>()->SetText(fmt::format("Recompensa: <color=#9CFF28>{}</color>",
                                                    paid ? "RESGATADA" : fmt::format("${}", kSocialReward)));
    if (const auto check = ChildOf(socialContent, row, "check")) check->SetActive(paid);
}

void PremiosUI::UpdateUI() {
    // OnEnable leads here too, so a panel whose tabs are not set is left alone instead of failing
    // on the first toggle.
    if (!premiosTab) return;
    premiosContent->SetActive(premiosTab->isOn());
    socialContent->SetActive(socialTab->isOn());
    tarefasContent->SetActive(tarefasTab->isOn());
    // Social rows are filled only while their content is shown. Nothing goes stale, as choosing
    // the tab calls this method again.
    if (socialContent->ActiveSelf()) {
        FillSocialRow("instagram", instagramReward());
        FillSocialRow("youtube", youtubeReward());
        FillSocialRow("facebook", facebookReward());
    }
    UpdateTasks();
}

// The first vehicle with that task wins. The result points into the catalogue's own entry, so it
// is valid only as long as that entry is.
const VehicleTaskReward* PremiosUI::TruckTask() {
    const auto catalogue = VehicleDatabase::instance();
    if (!catalogue) return nullptr;
    for (const VehicleDatabase::VehicleItem& item : catalogue->vehicles)
        if (item.vehicleTaskReward && item.vehicleTaskReward->taskId == kTruckTask) return &*item.vehicleTaskReward;
    return nullptr;
}

// The tests run in the order of the task's progress, and the first step not yet taken decides. An
// unlocked and claimed task whose timer still runs gives OnItsWay, whatever Completed() says. No
// catalogue or no such task counts as Locked.
PremiosUI::TruckState PremiosUI::TruckTaskState() {
    const VehicleTaskReward* task = TruckTask();
    if (!task || !task->Unlocked()) return TruckState::Locked;
    if (!task->Claimed()) return TruckState::InTheShop;
    if (!task->TimerIsCompleted()) return TruckState::OnItsWay;
    return task->Completed() ? TruckState::InTheGarage : TruckState::Delivered;
}

void PremiosUI::UpdateTasks() {
    // Nothing in the game makes a task claimable here: the row tells how far the garage's truck task has come, and the
    // shop hands the truck out.
    const int state = GameData::player["task_rewards"][kEnergyTask].AsInt();
    const TruckState truck = TruckTaskState();
    // The stored number 1 shows the claim mark and 2 the check. The check also appears as soon as
    // the truck task is past Locked, whatever number is stored.
    if (const auto claim = ChildOf(tarefasContent, kEnergyTask, "claim")) claim->SetActive(state == 1);
    if (const auto check = ChildOf(tarefasContent, kEnergyTask, "check"))
        check->SetActive(state == 2 || truck != TruckState::Locked);
    // Writes to the first text found in the named object or below it, and skips a name the row
    // does not have.
    const auto say = [this](std::string_view name, std::string_view text) {
        if (const auto label = ChildOf(tarefasContent, kEnergyTask, name))
            if (const auto found = label->GetInChildren<ui::Text>()) found->SetText(text);
    };
    switch (truck) {
        case TruckState::Locked:
            say("state", "Bloqueada");
            say("status", "Ainda não concluída.");
            break;
        case TruckState::InTheShop:
            say("state", "Concluída");
            say("status", "Tarefa concluída! O caminhão espera por você na loja: resgate-o lá.");
            break;
        case TruckState::OnItsWay:
            say("state", "Resgatado");
            say("status", "O caminhão está a caminho da sua garagem.");
            break;
        case TruckState::Delivered:
            say("state", "Entregue");
            say("status", "O caminhão chegou: receba-o na loja.");
            break;
        case TruckState::InTheGarage:
            say("state", "Na garagem");
            say("status", "O caminhão já está na sua garagem.");
            break;
    }
}

// The page opens on each tap, paid or not; only the reward is tied to the flag. An unpaid page
// schedules a payment of 1000 one second later. Two taps within that second schedule two calls:
// the first pays and sets the flag, the second finds it set and stops.
void PremiosUI::OpenSocial(const char* key, const std::string& url) {
    if (!Flag(key)) {
        // The delayed call runs after this method has returned, so it holds its own copy of the
        // key rather than the caller's pointer.
        const std::string paidKey = key;
        SequenceEvent::CallDelay(
            this,
            [this, paidKey] {
                // Only the first of several taps within the delay pays.
                if (Flag(paidKey.c_str())) return;
                GameMain::AddPlayerMoney(kSocialReward);
                // Set in the same call as the payment and before UpdateUI, which reads it to show
                // the row as paid.
                Preferences::SetInt(paidKey, 1);
                UIDialog::RequestShowDialog("Parabéns", fmt::format("Você recebeu +${}", kSocialReward));
                UpdateUI();
            },
            kSocialDelay);
    }
    OpenUrl(url);
}

void PremiosUI::OpenInstagram() {
    OpenSocial(kInstagramKey, ServiceSettings::Current().photosPageUrl);
}

void PremiosUI::OpenYoutube() {
    OpenSocial(kYoutubeKey, ServiceSettings::Current().videosPageUrl);
}

void PremiosUI::OpenFacebook() {
    OpenSocial(kFacebookKey, ServiceSettings::Current().communityPageUrl);
}

void PremiosUI::OpenDailyRewards() {
    if (DailyRewardsUIManager::instance) {
        // The object is activated before the calendar is opened on it.
        DailyRewardsUIManager::instance->object().SetActive(true);
        DailyRewardsUIManager::instance->OpenCalendar();
    }
}

void PremiosUI::OpenRoleta() {
    if (roletaUI) roletaUI->ShowRoletaPanel(true);
}

}  // namespace KorvelStudios
