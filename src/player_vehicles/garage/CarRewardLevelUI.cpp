/*
 * Presents the showroom's current reward vehicle and lets the player claim it or watch adverts
 * towards it. The showroom holds the choice of vehicle and this screen asks for it at each redraw,
 * so the next and previous buttons only pass the request on. Open switches the showroom on and
 * draws; Update redraws at a real-time interval while the panel is visible; Close hides the panel
 * and switches the showroom off.
 */
#include "player_vehicles/garage/CarRewardLevelUI.h"

#include <fmt/format.h>

#include "engine/core/Time.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "player_vehicles/garage/CarRewardedLevelShowroom.h"
#include "shell/adverts/AdManager.h"
#include "shell/adverts/RewardAd.h"
#include "shell/network/InternetStatus.h"
#include "shell/profile/LevelManager.h"
#include "shell/ui/Shown.h"

using namespace engine;

namespace KorvelStudios {

namespace {

using State = CarRewardedLevelData::VehicleRewardState;

}  // namespace

void CarRewardLevelUI::OnCreate() {
    if (!instance) instance = this;
    panel->SetActive(false);
}

const CarRewardedLevelData::VehicleReward* CarRewardLevelUI::vehicleData() const {
    const Ref<CarRewardedLevelShowroom> showroom = CarRewardedLevelShowroom::instance;
    return showroom ? showroom->currentVehicleData() : nullptr;
}

int CarRewardLevelUI::LevelForCar() const {
    const auto* reward = vehicleData();
    // With no vehicle on show the level is 0, and XpForCar then asks for the XP of level 0.
    return reward ? reward->levelToReward : 0;
}

int CarRewardLevelUI::XpForCar() const {
    return LevelManager::GetXpToNextLevel(LevelForCar());
}

void CarRewardLevelUI::ShowRewardUI() {
    if (instance && CarRewardedLevelShowroom::instance) instance->Open();
}

void CarRewardLevelUI::ShowRewardUI_Vehicle(int vehicleIndex) {
    if (instance && CarRewardedLevelShowroom::instance) instance->ShowVehicle(vehicleIndex);
}

// Needs a showroom, which ShowRewardUI_Vehicle checks for. The vehicle is chosen before Open, so
// that the first draw can already show it.
void CarRewardLevelUI::ShowVehicle(int index) {
    CarRewardedLevelShowroom::instance->EnableAndShowSpecificVehicle(index);
    Open();
}

void CarRewardLevelUI::Open() {
    panel->SetActive(true);
    framelapsed = 0.f;
    if (InternetStatus::Instance) InternetStatus::Instance->ForceCheckConnection();
    // Comes before UpdateUI, which takes its vehicle from the showroom.
    if (CarRewardedLevelShowroom::instance) CarRewardedLevelShowroom::instance->SetEnabledShowroom(true);
    UpdateUI();
}

void CarRewardLevelUI::Close() {
    panel->SetActive(false);
    StopAllRoutines();
    if (CarRewardedLevelShowroom::instance) CarRewardedLevelShowroom::instance->SetEnabledShowroom(false);
}

void CarRewardLevelUI::Update() {
    if (!panel || !panel->ActiveInHierarchy()) return;
    framelapsed += Time::RealDelta();
    // At 60 frames a second every tenth frame gets through: nine add up to 0.15 s, ten to 0.167 s.
    if (framelapsed < kRefreshSeconds) return;
    framelapsed = 0.f;
    UpdateUI();
}

void CarRewardLevelUI::UpdateUI() {
    const CarRewardedLevelData::VehicleReward* reward = vehicleData();
    if (!reward || !panel->ActiveSelf()) return;
    const State state = reward->State();

    std::string heading = fmt::format("Chegue ao nível {} para ganhar este veículo grátis", reward->levelToReward);
    if (reward->countWatchADToGet > 0)
        heading +=
            fmt::format("\nOu Assista à {} anúncios para ganhar este veículo grátis Agora!", reward->countWatchADToGet);
    title->SetText(heading);
    targetLevel->SetText(std::to_string(reward->levelToReward));
    SetShown(sliderIndic, state != State::None);
    SetShown(rewardButton, state == State::CanGet);
    // An empty level and a full bar suit a reward that can be claimed or has been; the branch for
    // State::None overwrites both.
    currentLevel->SetText("");
    PercentSlider->SetValueWithoutNotify(1.f);

    if (state == State::CanGet) xpLabel->SetText("Recompensa Disponível");
    if (state == State::Picked) xpLabel->SetText("Recompensa Resgatada");
    if (state == State::None) {
        const int xp = LevelManager::PlayerXp(), goal = XpForCar(), watched = reward->ADWatched();
        xpLabel->SetText(fmt::format("{} / {}", xp, goal));
        currentLevel->SetText(LevelManager::CurrentLevelString());
        // 150 of 600 XP gives 0.25, and anything beyond the goal stays at 1. A goal of 0 shows a
        // full bar instead of dividing by zero.
        PercentSlider->SetValueWithoutNotify(goal > 0 ? std::clamp(float(xp) / float(goal), 0.f, 1.f) : 1.f);
        // With 5 adverts required and 2 watched this says 3, and the counter below says 2/5.
        adText->SetText(fmt::format("Assista à {} anúncios para ganhar agora!", reward->countWatchADToGet - watched));
        adCount->SetText(fmt::format("{}/{}", watched, reward->countWatchADToGet));
    }
    const auto data = CarRewardedLevelShowroom::dataSettings();
    // With a single vehicle, or no data, there is nothing to browse and both arrows go.
    const bool several = data && data->vehicleRewards.size() > 1;
    SetShown(nextButton, several);
    SetShown(prevButton, several);
    // A required count of 0 means that adverts cannot earn this vehicle; the heading leaves out
    // its advert line by the same test.
    SetShown(adArea, state == State::None && reward->countWatchADToGet > 0);
    const bool canWatch = InternetStatus::IsConnected() && RewardAd::CanShow();
    SetShown(adWatch, canWatch);
    SetShown(adNoConnection, !canWatch);
}

void CarRewardLevelUI::GetRewardCar() {
    const CarRewardedLevelData::VehicleReward* reward = vehicleData();
    // The button on screen can be as old as the last refresh, so the state is read again before
    // the claim.
    if (!reward || reward->State() != State::CanGet) return;
    reward->PickUp();
    UpdateUI();
}

void CarRewardLevelUI::WatchAd() {
    const CarRewardedLevelData::VehicleReward* reward = vehicleData();
    if (!reward) return;
    // The advert counts for the reward that was on show when it was asked for.
    AdManager::ShowRewardAd(*this, [uid = reward->uid](AdState state) {
        // The reward is searched for by uid only when the advert ends, so browsing to another
        // vehicle meanwhile does not move the credit. If the data is gone or no uid matches,
        // nothing is counted.
        if (state == AdState::Completed)
            if (const auto data = CarRewardedLevelData::instance())
                for (const auto& candidate : data->vehicleRewards)
                    if (candidate.uid == uid) candidate.OnWatchAd();
        // Runs whatever the result was, so an advert that failed also leads to a new connection
        // check.
        if (InternetStatus::Instance) InternetStatus::Instance->ForceCheckConnection();
    });
}

void CarRewardLevelUI::NextVehicle() {
    // Nothing is redrawn here; the texts follow at Update's next timed pass at the latest.
    if (CarRewardedLevelShowroom::instance) CarRewardedLevelShowroom::instance->NextVehicle();
}

void CarRewardLevelUI::PreviousVehicle() {
    if (CarRewardedLevelShowroom::instance) CarRewardedLevelShowroom::instance->PreviousVehicle();
}

}  // namespace KorvelStudios
