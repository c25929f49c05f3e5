/*
 * Keeps a task's progress in the player's profile and works out from it how long the delivery
 * still takes. Reads go through TaskData, which yields an empty value without a taskId, and
 * changes go through Write, which then does nothing. The countdown is not stored: SecondsLeft
 * derives it from the stored unlock time and TrustedNow. Setters and CompleteTimer change the
 * record in memory, while the three unlock methods also save the game.
 */
#include "player_vehicles/garage/VehicleTaskReward.h"

#include <algorithm>

#include <fmt/format.h>

#include "player_vehicles/garage/ProfileRecords.h"
#include "shell/network/TrustedTime.h"
#include "shell/profile/GameData.h"
#include "shell/profile/GameMain.h"

using namespace engine;

namespace KorvelStudios {

namespace {

constexpr const char* kTasks = "vehicle_tasks";
constexpr const char* kUnlockedTime = "unlocked_time";
/// A delivery is ready a second early, so that a timer that shows 00:00:01 never has to wait for it.
constexpr double kEarlySeconds = 1.0;

}  // namespace

Json VehicleTaskReward::VehicleTaskData() {
    return ProfileRecords::Record(GameData::player, kTasks, "player");
}

Json VehicleTaskReward::TaskData() const {
    if (taskId.empty()) return Json();
    return ProfileRecords::Record(VehicleTaskData(), taskId, kTasks);
}

bool VehicleTaskReward::Read(const char* key) const {
    return ProfileRecords::Flag(TaskData(), key, fmt::format("{}.{}", kTasks, taskId));
}

void VehicleTaskReward::Write(const char* key, Json value) const {
    if (taskId.empty()) return;
    ProfileRecords::Writable(ProfileRecords::Writable(GameData::player, kTasks), taskId).Set(key, std::move(value));
}

bool VehicleTaskReward::IsUnlockedTime() const {
    return !TaskData()[kUnlockedTime].AsText().empty();
}

std::optional<DateTime> VehicleTaskReward::UnlockedTime() const {
    return ProfileRecords::ReadTime(TaskData()[kUnlockedTime]);
}

void VehicleTaskReward::UNLOCK() const {
    if (SecondsToReward > 0) {
        Unlock_With_Timer();
    } else {
        SetUnlocked(true);
        GameMain::Save();
    }
}

void VehicleTaskReward::Unlock_With_Timer() const {
    // A task that is already unlocked keeps its first time, so calling this again does not restart
    // the delivery.
    if (taskId.empty() || Unlocked()) return;
    SetUnlocked(true);
    Write(kUnlockedTime, ProfileRecords::TimeText(TrustedNow()));
    GameMain::Save();
}

void VehicleTaskReward::UNLOCK_NOW() const {
    SetUnlocked(true);
    GameMain::Save();
}

double VehicleTaskReward::SecondsLeft() const {
    const std::optional<DateTime> unlocked = UnlockedTime();
    if (!unlocked) return 0;
    const double elapsed = SecondsBetween(*unlocked, TrustedNow());
    // With 600 seconds to wait and 100 gone, 499 are left; from 599 on the result is 0.
    return std::max(0.0, SecondsToReward - elapsed - kEarlySeconds);
}

bool VehicleTaskReward::TimerIsCompleted() const {
    return SecondsLeft() <= 0;
}

void VehicleTaskReward::CompleteTimer() const {
    const std::optional<DateTime> unlocked = UnlockedTime();
    if (!unlocked) return;
    // Moved back by the full delivery time, elapsed is at least SecondsToReward, so SecondsLeft
    // gives 0.
    Write(kUnlockedTime, ProfileRecords::TimeText(*unlocked - TimeSpan::FromSeconds(SecondsToReward)));
}

}  // namespace KorvelStudios
