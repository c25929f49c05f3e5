#pragma once

#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/data/DateTime.h"

namespace KorvelStudios {

/// Pays a growing bonus every seven minutes of real time that the player spends playing in the open world while
/// online: 100, 200, and so on up to 500. A check while offline starts it over at 100.
class BonusConnectionTime : public engine::Component {
public:
    static constexpr float timeDelay = 420.f;  ///< real seconds
    static constexpr int kStep = 100, kMostCombo = 5;

    engine::DateTime lastRewardTime;  ///< not read
    int combo = 1;

    /// The HUD or the tablet is showing, the game is not paused, and no job is running.
    static bool IsPlaying();

private:
    void OnEnable() override;
    engine::Routine Bonus();
    void Pay();
};

}  // namespace KorvelStudios
