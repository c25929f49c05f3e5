#pragma once

#include <vector>

#include "engine/core/Template.h"
#include "engine/ui/Forward.h"
#include "progression/daily/DailyMissions.h"
#include "progression/daily/TimedRewards.h"
#include "progression/daily/UIManager.h"

namespace KorvelStudios {

/// The developers' clock panel: the network time, and buttons that move it, reset it or reload the scene.
class PanelDebug : public Panel {
public:
    engine::Ref<engine::ui::Text> textTime;

    void OnClickDebugAdvanceDay() { Advance(engine::TimeSpan::FromDays(1)); }
    void OnClickDebugAdvanceHour() { Advance(engine::TimeSpan::FromHours(1)); }
    void OnClickDebugReset();
    void OnClickDebugReload();

private:
    void OnEnable() override;
    void OnDisable() override;
    static void Advance(engine::TimeSpan span);
};

class CritterSpawner;

/// A critter that wanders about and, when tapped, reports progress to its missions and goes.
class CritterBehavior : public engine::Component {
public:
    float speed = 1.f;  ///< not read
    engine::Vec2 worldMin, worldMax;
    bool moveLeft = false;
    engine::Ref<CritterSpawner> spawner;
    std::vector<engine::Ref<MissionTrigger>> missionTriggers;

    void Tapped();

private:
    void Start() override;
    void FixedUpdate() override;
    float clock_ = 0.f;
};

/// Keeps a few critters about.
class CritterSpawner : public engine::Component {
public:
    std::vector<engine::Template> critters;
    int maxCritterCount = 5;
    float critterSpawnInterval = 1.f;
    int critterCount = 0;
    float critterSpawnTimer = 0.f;
    float edge = 100.f;  ///< kept clear along the sides of the spawner's rectangle, in the canvas's units
    std::vector<engine::Ref<MissionTrigger>> missionTriggers;

    void CritterDestroyed() { --critterCount; }

private:
    void Update() override;
};

/// A listener that keeps a running total of what the calendar has paid, as a game of its own would.
class IntegrationSample : public engine::Component {
public:
    static constexpr const char* kKey = "MY_REWARD_KEY";
    std::vector<Reward> rewardList;  ///< where the positions it logs are counted

    void OnClaimReward(const Reward& reward);
};

}  // namespace KorvelStudios
