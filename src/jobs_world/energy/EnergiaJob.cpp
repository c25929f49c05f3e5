/*
 * Sets up the three kinds of run, picks the next pole and adds up the distance driven. The repairs
 * done so far set a distance ring, and the registered poles are measured against it from the
 * vehicle's position. A run's own state lives in its EnergiaJob value, while the poles and the
 * vehicle come from shared statics read at the moment of the call.
 */
#include "jobs_world/energy/EnergiaJob.h"

#include <algorithm>
#include <utility>

#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "jobs_world/energy/EnergiaPosteObject.h"
#include "player_vehicles/player_car/PlayerCarManager.h"

using namespace engine;

namespace KorvelStudios::Gameplay::GameJob::Energia {
namespace {

// Metres
constexpr PosteRing kUntimedRing{150.f, 600.f};
constexpr float kInnerStep = 35.f, kInnerMost = 250.f;
constexpr float kOuterStep = 75.f, kOuterMost = 750.f;

}  // namespace

// A distance exactly on a bound gives 0, although Holds leaves the bounds out. For a ring of 35 to
// 75, a pole at 20 misses by 15, one at 100 by 25 and one at 75 by 0.
float PosteRing::Miss(float distance) const {
    if (distance <= inner) return inner - distance;
    if (distance >= outer) return distance - outer;
    return 0.f;
}

EnergiaJob EnergiaJob::CREATE_NEW_TIMED() {
    EnergiaJob job;
    job.Settings.MONEY_PER_TASK = 60.f;
    job.Settings.INITIAL_TIME = 150.f;
    job.Settings.IS_TIMED = true;
    job.GameplayInfo.TIME_LEFT = job.Settings.INITIAL_TIME;
    return job;
}

EnergiaJob EnergiaJob::CREATE_NEW_TIMED_EASY() {
    EnergiaJob job;
    job.Settings.MONEY_PER_TASK = 30.f;
    job.Settings.INITIAL_TIME = 180.f;
    job.Settings.EASY = true;
    job.Settings.IS_TIMED = true;
    job.GameplayInfo.TIME_LEFT = job.Settings.INITIAL_TIME;
    return job;
}

EnergiaJob EnergiaJob::CREATE_NEW_UNTIMED() {
    EnergiaJob job;
    job.Settings.MONEY_PER_TASK = 50.f;
    return job;
}

PosteRing EnergiaJob::CurrentRing() const {
    if (!Settings.IS_TIMED) return kUntimedRing;
    const float n = float(GameplayInfo.COMPLETED_COUNT);
    // The outer max keeps the first ring from shrinking to nothing: 0 and 1 repairs both give 35
    // to 75. Four repairs give 140 to 300, and from the tenth on the ring stays at 250 to 750.
    return {std::max(kInnerStep, std::min(kInnerStep * n, kInnerMost)),
            std::max(kOuterStep, std::min(kOuterStep * n, kOuterMost))};
}

Ref<EnergiaPosteObject> EnergiaJob::GetNearestPoste(Vec3 from) const {
    const PosteRing ring = CurrentRing();
    std::vector<Ref<EnergiaPosteObject>> inside;
    Ref<EnergiaPosteObject> closest;
    float closestMiss = 0.f;
    for (const Ref<EnergiaPosteObject>& poste : EnergiaPosteObject::postesList) {
        if (!poste) continue;
        const float distance = Distance(from, poste->object().transform().Position());
        if (ring.Holds(distance)) inside.push_back(poste);
        // A town too small for the ring still gets a pole, though never the one just repaired.
        if (poste == CurrentPoste) continue;
        // The first candidate is taken whatever its miss; on a tie the pole registered earlier
        // stays.
        if (const float miss = ring.Miss(distance); !closest || miss < closestMiss) {
            closest = poste;
            closestMiss = miss;
        }
    }
    if (inside.empty()) return closest;
    return inside[std::size_t(Random::Shared().Range(0, int(inside.size())))];
}

Ref<EnergiaPosteObject> EnergiaJob::GetNearestPoste() const {
    // Without a vehicle the search starts from the world origin.
    const Ref<Transform> car = PlayerCarManager::player_targetVehicle.transform();
    return GetNearestPoste(car ? car->Position() : kZero);
}

void EnergiaJob::CalculePlayerRouteDistance(Vec3 position) {
    // A last position at zero stands for "no sample yet", so the first sample adds nothing. After
    // that, a move of 100 m adds 130 to the meter.
    if (SqrLength(lastPlayerCarPosition) < 1e-10f) lastPlayerCarPosition = position;
    GameplayInfo.PLAYER_DISTANCE +=
        Distance(std::exchange(lastPlayerCarPosition, position), position) * kDistanceFactor;
}

void EnergiaJob::CalculePlayerRouteDistance() {
    // Without a vehicle no sample is taken, and the next one measures a straight line from the
    // last known position.
    if (const Ref<Transform> car = PlayerCarManager::player_targetVehicle.transform())
        CalculePlayerRouteDistance(car->Position());
}

}  // namespace KorvelStudios::Gameplay::GameJob::Energia
