/*
 * Drives the wheel's panel: it offers a spin, an advert, a hint to connect or a countdown, and
 * shows the prize won. Completed adverts are counted, and once the session's limit is reached a
 * rest period applies, measured from the last one. The count and its time are stored as JSON in
 * the preferences and read when the panel opens, before the first redraw. A timer repeats
 * UpdateUI, which besides drawing also ends a rest that is over and may give a coin. The win panel
 * works separately, through timed tweens that are cancelled before each new show or hide.
 */
#include "progression/roleta/RoletaUI.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/Tween.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/roleta/Roleta.h"
#include "shell/adverts/AdManager.h"
#include "shell/adverts/RewardAd.h"
#include "shell/network/CloudClock.h"
#include "shell/network/InternetStatus.h"
#include "shell/ui/UIDialog.h"

using namespace engine;

namespace KorvelStudios {
namespace {

void Show(const Ref<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

/// A canvas group's alpha and whether it takes the pointer.
Tween FadeGroup(const Ref<ui::CanvasGroup>& group, float alpha, float seconds, float delay = 0.f) {
    return Tween::Fade(group, alpha, seconds).SetDelay(delay);
}

Tween ScaleFrom(const Ref<Transform>& target, float from, float to, float seconds, float delay) {
    // The starting size is set at once, not when the tween begins, so the target does not appear
    // at full size during the delay.
    target->SetLocalScale(Vec3(from));
    return Tween::Scale(target, to, seconds).SetDelay(delay).SetEase(Ease::OutBack);
}

}  // namespace

void RoletaUI::OnCreate() {
    if (!instance) instance = this;
}

void RoletaUI::Start() {
    if (rays) Tween::Spin(rays, {0.f, 0.f, -360.f}, 60.f).SetEase(Ease::Linear).SetLoops(-1);
}

// Both the time stamp of an advert and the check against it use this clock, the cloud one when
// present and the device's otherwise.
DateTime RoletaUI::Now() {
    const auto clock = CloudClock::Instance();
    return clock ? clock->GetTime() : DateTime::Now();
}

void RoletaUI::ReadStoredCounter() {
    // Defaults are set first, so each early return below leaves an empty counter and the present
    // time instead of values from an earlier opening.
    roletaData = Json::Object();
    lastTimeAdWatched = Now();
    if (!Preferences::HasKey(kPreference)) return;
    // Anything but an object with a readable date counts as no counter at all, so that a damaged value does not stop
    // every opening until the next advert.
    const Json stored = Json::Parse(Preferences::GetString(kPreference));
    const std::optional<DateTime> last =
        stored.IsObject() ? DateTime::Parse(stored["last_time_ad_watched"].AsText()) : std::nullopt;
    if (!last) {
        Log::Warning("{} does not read; it counts as absent", kPreference);
        return;
    }
    // The counter and its time are taken over together, and only after the date has parsed, so
    // they belong to the same advert.
    roletaData = stored;
    lastTimeAdWatched = *last;
}

void RoletaUI::ShowRoletaPanel(bool show) {
    if (!canvasGroup) canvasGroup = object().GetOrAdd<ui::CanvasGroup>();
    // Stops a fade still running. Otherwise, reopening during a hide would let that fade's
    // completion deactivate the panel just shown.
    Tween::KillAll(canvasGroup);
    if (show) {
        object().SetActive(true);
        canvasGroup->SetAlpha(0.f);
        canvasGroup->SetInteractable(false);
        Tween::Fade(canvasGroup, 1.f, 0.3f).OnComplete([group = canvasGroup] { group->SetInteractable(true); });
        // Must come before UpdateUI, which decides from this counter whether to show the advert or
        // the countdown.
        ReadStoredCounter();
        UpdateUI();
        return;
    }
    canvasGroup->SetInteractable(false);
    Tween::Fade(canvasGroup, 0.f, 0.3f).OnComplete([this] { object().SetActive(false); });
}

// Below the advert limit there is no wait. At the limit the rest ends one second early: with a
// rest of 600 seconds it counts as over after 599, so the countdown gives way before it runs below
// zero.
bool RoletaUI::CanWatchAd_Timer() const {
    if (AdWatched() < maxAdPerSession) return true;
    return (Now() - lastTimeAdWatched).TotalSeconds() + 1.0 >= maxTimeToWatchAd();
}

void RoletaUI::Update() {
    // Uses real time, and redraws once per kRefreshSeconds instead of on each frame.
    timerFrame += Time::RealDelta();
    if (timerFrame < kRefreshSeconds) return;
    timerFrame = 0.f;
    UpdateUI();
}

void RoletaUI::UpdateUI() {
    Roleta& roleta = *roletaPanel.roleta;
    const bool spinning = roleta.IsSpinning();
    const int coins = roleta.coins();
    const bool online = RewardAd::CanShow() && InternetStatus::IsConnected();
    const bool timer = CanWatchAd_Timer();
    // The offers below need no coins and a wheel at rest, so taking the last coin does not bring
    // them up while it still spins. Then one of three applies: the advert when online, the hint to
    // connect when offline, or the countdown during a rest.
    const bool empty = coins <= 0 && !spinning;

    roletaPanel.roletaCoinsText->SetText(fmt::format("{}", coins));
    Show(roletaPanel.SpinButton, !spinning && coins > 0);
    Show(roletaPanel.SpinWithAdPanel, empty && online && timer);
    Show(roletaPanel.connectFreeAdSpin, empty && timer && !online);

    if (timer) {
        Show(roletaPanel.backOnTimePanel, false);
        if (AdWatched() >= maxAdPerSession) {
            // The rest is over. The reset is stored, so that each rest gives one free coin and no more.
            roletaData.Set("ad_watched", 0);
            Preferences::SetString(kPreference, roletaData.ToText());
            Preferences::Save();
            // Only a player without coins gets the free one; with coins left, the rest ends and
            // the counter resets without a gift.
            if (coins == 0) roleta.SetCoins(1);
            // Draws again because the coin just given changes which buttons apply. The counter was
            // reset beforehand, so the nested call does not come back into this branch.
            UpdateUI();
        }
        return;
    }
    Show(roletaPanel.backOnTimePanel, empty);
    // The bracket is the negative of the time passed: a rest of 600 seconds with the last advert
    // 150 seconds ago leaves 450, shown as 00:07:30.
    const TimeSpan left = TimeSpan::FromSeconds(maxTimeToWatchAd()) + (lastTimeAdWatched - Now());
    roletaPanel.backOnTimeText->SetText("Volte em: " + left.Format("hh\\:mm\\:ss") + " para girar novamente");
}

void RoletaUI::WatchAD_GetFreeSpin() {
    Roleta& roleta = *roletaPanel.roleta;
    // A negative count is raised to 0 first, so that the three coins of the advert arrive in full.
    if (roleta.coins() < 0) roleta.SetCoins(0);
    if (AdWatched() >= maxAdPerSession) {
        if (!CanWatchAd_Timer()) {
            UIDialog::RequestShowDialog("Aviso", "Volte mais tarde para girar novamente!");
            return;
        }
        // Changed in memory only. It reaches the preferences when the advert completes, so one
        // broken off leaves the stored count as it was.
        roletaData.Set("ad_watched", 0);
    }
    AdManager::ShowRewardAd(this, [this](AdState state) {
        // An advert that ends in another state neither counts towards the limit nor pays.
        if (state != AdState::Completed) return;
        lastTimeAdWatched = Now();
        // Count and time are stored together before the coins are added, so the limit takes this
        // advert into account from here on.
        roletaData.Set("ad_watched", AdWatched() + 1);
        roletaData.Set("last_time_ad_watched", lastTimeAdWatched.ToText("O"));
        Preferences::SetString(kPreference, roletaData.ToText());
        Preferences::Save();
        Roleta& wheel = *roletaPanel.roleta;
        wheel.SetCoins(wheel.coins() + 3);
        UpdateUI();
    });
}

void RoletaUI::ShowPanelWon(bool show) {
    WonPanel& won = wonPanel;
    // Cancels what an earlier show or hide has still pending on these two, such as the delayed
    // call that would deactivate a panel now being shown again.
    for (const Owner tweened : {Owner(won.parent), Owner(won.panel)}) Tween::KillAll(tweened);
    if (show) {
        Roleta& roleta = *roletaPanel.roleta;
        const auto& item = roleta.items.at(std::size_t(roleta.selectedItem));
        won.itemIcon->SetSprite(item.icon);
        won.itemCountLabel->SetText(fmt::format("{}", item.amount));
        Show(won.watchAdDouble, false);
        Show(won.bonusRewarded, false);
        // Doubling is offered only for money and experience, and only when an advert can be shown;
        // for other prizes the button stays hidden.
        if (item.key == "money" || item.key == "xp") Show(won.watchAdDouble, RewardAd::CanShow());

        won.parent->object().SetActive(true);
        won.parent->SetAlpha(0.f);
        won.panel->SetAlpha(0.f);
        won.panel->SetInteractable(false);
        // The parts follow each other: the background fades in from 0 to 0.35 seconds, the panel
        // from 0.4 to 0.75, its contents grow from 0.8, and input is accepted at 1 second.
        FadeGroup(won.parent, 1.f, 0.35f);
        FadeGroup(won.panel, 1.f, 0.35f, 0.4f);
        ScaleFrom(won.panel->transform(), 0.5f, 1.f, 0.25f, 0.4f);
        for (const Ref<SceneObject>& part : {won.receiveItem, won.watchAdDouble, Ref(won.raysItem->object()),
                                             Ref(won.itemIcon->object()), Ref(won.itemCountLabel->object())})
            ScaleFrom(part->transform(), 0.f, 1.f, 0.25f, 0.8f);
        Tween::Spin(won.raysItem->transform(), {0.f, 0.f, -360.f}, 60.f).SetEase(Ease::Linear).SetLoops(-1);
        Tween::Delay(won.panel, 1.f, [panel = won.panel] { panel->SetInteractable(true); });
        return;
    }
    won.panel->SetInteractable(false);
    FadeGroup(won.panel, 0.f, 0.35f);
    Tween::Scale(won.panel->transform(), 0.5f, 0.25f).SetDelay(0.25f);
    FadeGroup(won.parent, 0.f, 0.35f, 0.8f);
    Tween::Delay(won.parent, 1.f, [parent = won.parent, rays = won.raysItem] {
        // The endless ray spin runs on its own transform, which is not among the owners cancelled
        // above, so it is ended here.
        Tween::KillAll(rays->transform());
        parent->object().SetActive(false);
    });
}

void RoletaUI::WatchAD_DoubleReward() {
    AdManager::ShowRewardAd(this, [this](AdState state) {
        if (state != AdState::Completed) return;
        Roleta& roleta = *roletaPanel.roleta;
        // Pays the slice still held in selectedItem a second time, which is why the label below
        // shows twice the amount: a prize of 500 reads 1000.
        roleta.DoubleReward();
        UpdateUI();
        // Hidden after the payment, so that this win is not offered for doubling again.
        Show(wonPanel.watchAdDouble, false);
        Show(wonPanel.bonusRewarded, true);
        const auto& item = roleta.items.at(std::size_t(roleta.selectedItem));
        wonPanel.itemCountLabel->SetText(fmt::format("{}", item.amount * 2));
    });
}

}  // namespace KorvelStudios
