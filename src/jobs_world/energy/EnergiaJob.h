#pragma once

#include "engine/core/SceneObject.h"
#include "engine/math/Math.h"

namespace KorvelStudios::Gameplay::GameJob::Energia {

class EnergiaPosteObject;

/// Each run owns its own; every mode overrides the money.
struct EnergiaJobRouteSettings {
    float MONEY_PER_TASK = 150.f;  ///< a repaired pole
    float XP_PER_MONEY = 0.3f;
    float INITIAL_TIME = 150.f;  ///< seconds on the clock at the start of a timed run
    bool EASY = false;
    bool IS_TIMED = false;
};

struct EnergiaJobRouteGameplayInfos {
    float PLAYER_TIME = 0.f;      ///< seconds in progress
    float PLAYER_DISTANCE = 0.f;  ///< metres driven, as the meter counts them
    int COMPLETED_COUNT = 0;
    int AD_TRY_AGAIN_COUNT = 0;  ///< continues bought with an advert after a time-out
    float TIME_LEFT = 0.f;
    float BONUS_TIME_LEFT = 0.f;  ///< until the company may offer bonus time again
};

/// Straight-line distances from the player's vehicle, both bounds left out.
struct PosteRing {
    float inner = 0.f, outer = 0.f;

    bool Holds(float distance) const { return inner < distance && distance < outer; }
    /// How far a distance lies outside the ring; 0 inside it.
    float Miss(float distance) const;
};

/// One run of the energy company.
class EnergiaJob {
public:
    static constexpr float kDistanceFactor = 1.3f;

    EnergiaJobRouteSettings Settings;
    EnergiaJobRouteGameplayInfos GameplayInfo;
    engine::Ref<EnergiaPosteObject> CurrentPoste;
    bool pauseTimer = false;                            ///< the countdown is held
    engine::Ref<engine::SceneObject> targetVehicleJob;  ///< the truck spawned for this run

    static EnergiaJob CREATE_NEW_TIMED();
    static EnergiaJob CREATE_NEW_TIMED_EASY();
    static EnergiaJob CREATE_NEW_UNTIMED();

    /// Cut toward zero, unlike the other jobs.
    int GET_MONEY_PER_TASK() const { return int(Settings.MONEY_PER_TASK * float(GameplayInfo.COMPLETED_COUNT)); }
    int GET_PLAYER_TOTAL_XP() const { return int(Settings.XP_PER_MONEY * float(GET_MONEY_PER_TASK())); }

    /// Where the next pole may stand: farther out with every repair of a timed run.
    PosteRing CurrentRing() const;
    /// A random registered pole in the ring around `from`. With none inside, the pole other than the current one
    /// whose distance lies closest to the ring; null only when there is no such pole at all.
    engine::Ref<EnergiaPosteObject> GetNearestPoste(engine::Vec3 from) const;
    /// Around the vehicle the player took last.
    engine::Ref<EnergiaPosteObject> GetNearestPoste() const;
    /// Adds what the player's vehicle covered since the last sample.
    void CalculePlayerRouteDistance(engine::Vec3 position);
    void CalculePlayerRouteDistance();

private:
    engine::Vec3 lastPlayerCarPosition;
};

}  // namespace KorvelStudios::Gameplay::GameJob::Energia
