/*
 * Supplies the pieces of a rewards demo: a clock panel, tappable critters that feed missions, and
 * a sample claim listener. The spawner hands each critter its bounds, its missions and a reference
 * back to itself. A tap uses these to report progress and to free a place for the next critter.
 * The clock panel works on the shared CloudClock, so moving its time affects whatever else reads
 * that clock.
 */
#include "progression/daily/RewardsDemo.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace KorvelStudios {

void PanelDebug::OnEnable() {
    CloudClock::OnTickTime.Connect(this, [this](DateTime now, float) { textTime->SetText(now.ToText("G")); });
}

void PanelDebug::OnDisable() {
    CloudClock::OnTickTime.Disconnect(this);
}

void PanelDebug::Advance(TimeSpan span) {
    const auto clock = CloudClock::Instance();
    if (!clock) return;
    // Steps add up: a day and then an hour give 86400 + 3600 = 90000 seconds, which is the number
    // stored.
    clock->debugTime = clock->debugTime + span;
    Preferences::SetInt(CloudClock::DEBUG_TIME_KEY, int(clock->debugTime.TotalSeconds()));
}

void PanelDebug::OnClickDebugReset() {
    if (const auto clock = CloudClock::Instance()) clock->Reset();
}

void PanelDebug::OnClickDebugReload() {
    Scenes::Load(Scenes::Active().Name());
}

void CritterBehavior::Start() {
    moveLeft = Random::Shared().Chance(0.5f);
}

void CritterBehavior::FixedUpdate() {
    ui::RectTransform& rect = ui::RectTransform::Of(object());
    Vec2 at = rect.AnchoredPosition();
    // The direction turns only once a limit is reached, so x may pass it by up to one step before
    // the critter heads back.
    if (at.x >= worldMax.x) moveLeft = true;
    if (at.x <= worldMin.x) moveLeft = false;
    clock_ += Time::kFixedStep;
    // Across at a steady pace, and up and down in a triangle wave of two seconds.
    constexpr float kUnitsPerSecond = 60.f;
    const float phase = std::fmod(clock_, 2.f);
    // At 2.5 seconds the phase is 0.5 and the critter rises; at 3.5 it is 1.5 and the critter
    // sinks.
    const float rise = phase < 1.f ? 1.f : -1.f;
    at.x += (moveLeft ? -1.f : 1.f) * kUnitsPerSecond * Time::kFixedStep;
    at.y = std::clamp(at.y + rise * kUnitsPerSecond * Time::kFixedStep, worldMin.y, worldMax.y);
    rect.SetAnchoredPosition(at);
    transform().SetLocalScale({moveLeft ? -1.f : 1.f, 1.f, 1.f});
}

void CritterBehavior::Tapped() {
    for (const Ref<MissionTrigger>& trigger : missionTriggers)
        if (trigger) trigger->TriggerProgress(1.0);
    // Without this the count would stay at its maximum and spawning would stop for good.
    if (spawner) spawner->CritterDestroyed();
    Destroy(object());
}

void CritterSpawner::Update() {
    if (critterCount >= maxCritterCount || critters.empty()) return;
    // The timer stands still while the spawner is full, so a tapped critter is replaced after the
    // rest of the interval, not at once.
    critterSpawnTimer -= Time::Delta();
    if (critterSpawnTimer > 0.f) return;
    critterSpawnTimer = critterSpawnInterval;
    // Anywhere in the spawner's rectangle clear of its edges, which follows the screen.
    const Vec2 half = glm::max(ui::RectTransform::Of(object()).Size() / 2.f - Vec2(edge), Vec2(0.f));
    Random& random = Random::Shared();
    SceneObject& critter = random.Pick(critters).Instantiate(transform());
    ui::RectTransform& rect = ui::RectTransform::Of(critter);
    // A rectangle of 1000 by 600 with an edge of 100 gives a half of (400, 200). One too small for
    // its edges gives 0, which puts the critters in the centre.
    rect.SetAnchoredPosition({random.Range(-half.x, half.x), random.Range(-half.y, half.y)});
    if (const auto behaviour = critter.Get<CritterBehavior>()) {
        behaviour->worldMin = -half;
        behaviour->worldMax = half;
        behaviour->spawner = this;
        behaviour->missionTriggers = missionTriggers;
    }
    ++critterCount;
}

void IntegrationSample::OnClaimReward(const Reward& reward) {
    // Stays -1 when the list lacks the id; with duplicates the last match wins. The position is
    // only logged, and the total grows either way.
    int position = -1;
    for (std::size_t i = 0; i < rewardList.size(); ++i)
        if (rewardList[i].id == reward.id) position = int(i);
    Log::Info("OnClaimReward {} {} {}", position, reward.name, reward.quantity);
    Preferences::SetInt(kKey, Preferences::GetInt(kKey) + reward.quantity);
    Preferences::Save();
}

}  // namespace KorvelStudios
