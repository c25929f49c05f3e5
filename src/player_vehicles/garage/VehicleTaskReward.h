#pragma once

#include <optional>
#include <string>

#include "engine/data/DateTime.h"
#include "engine/data/Json.h"

namespace KorvelStudios {

/// A task whose completion lets the player claim a vehicle in the shop. The vehicle is then in transport for a while,
/// counted from the unlock, before it can be driven.
///
/// Its state is the player's "vehicle_tasks" → taskId → {"unlocked", "claimed", "completed", "unlocked_time"}. An
/// unreadable "unlocked_time" counts as a delivery that is complete.
struct VehicleTaskReward {
    std::string taskId;  ///< empty disables the state: it reads false and writes nothing
    std::string taskName;
    int SecondsToReward = 600;  ///< delivery time, from the unlock
    std::string taskDescription;

    /// Read only: a record of the wrong type reads as none.
    static engine::Json VehicleTaskData();
    engine::Json TaskData() const;

    bool Unlocked() const { return Read("unlocked"); }
    bool Claimed() const { return Read("claimed"); }
    bool Completed() const { return Read("completed"); }
    void SetUnlocked(bool value) const { Write("unlocked", value); }
    void SetClaimed(bool value) const { Write("claimed", value); }
    void SetCompleted(bool value) const { Write("completed", value); }

    bool IsUnlockedTime() const;
    /// Empty without a readable "unlocked_time".
    std::optional<engine::DateTime> UnlockedTime() const;

    /// With a delivery time when there is one.
    void UNLOCK() const;
    void Unlock_With_Timer() const;
    /// Delivered at once.
    void UNLOCK_NOW() const;

    bool TimerIsCompleted() const;
    /// Seconds until the delivery, 0 once it is complete.
    double SecondsLeft() const;
    /// Moves the unlock far enough back that the delivery is complete. Does not save.
    void CompleteTimer() const;

private:
    bool Read(const char* key) const;
    void Write(const char* key, engine::Json value) const;
};

}  // namespace KorvelStudios
