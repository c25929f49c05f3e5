/*
 * Measures the player's vehicle at intervals and writes the results into PlayerStatsManager's
 * objects. Update gathers game time and calls Sample, which handles top speed, then the two timed
 * stretches, then distance. Nothing is measured while the player is outside a vehicle.
 */
#include "progression/stats/PlayerVehicleStatsGameplay.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "player_vehicles/garage/VehicleData.h"
#include "player_vehicles/player_car/PlayerCarManager.h"
#include "progression/stats/PlayerStatsManager.h"
#include "shell/social/SocialRanking.h"
#include "vehicle/body/VehicleController.h"

using namespace engine;

namespace KorvelStudios {

void PlayerVehicleStatsGameplay::Start() {
    // Starts from the stored record, so a new session has to beat it.
    lastTopSpeed = PlayerStatsManager::velocidadeMaxima()["value"].AsFloat();
    Run(SaveAuto());
}

void PlayerVehicleStatsGameplay::Update() {
    frametime += Time::Delta();
    if (frametime < kSampleSeconds) return;
    // Sample must run before the reset, because Stretch adds frametime, the real length of the
    // interval, to its running time.
    Sample();
    frametime = 0.f;
}

void PlayerVehicleStatsGameplay::Sample() {
    if (!PlayerCarManager::IsPlayerInVehicle()) return;
    const VehicleComponents& vehicle = PlayerCarManager::playerControlledVehicle;
    if (!vehicle.controller) return;
    // Metres per second to km/h: 50 becomes 180.
    const float kmh = vehicle.controller->CurrentSpeed() * 3.6f;

    if (kmh > lastTopSpeed) {
        lastTopSpeed = kmh;
        Json top = PlayerStatsManager::velocidadeMaxima();
        // Stored whole, so 187.6 is kept as 187.
        top.Set("value", int(kmh));
        const auto* entry = vehicle.vehicleData ? vehicle.vehicleData->vehicleDatabase() : nullptr;
        top.Set("car_name", entry ? entry->name : std::string());
        HasModify = true;
    }
    Stretch(kmh, 120.f, tempo_velocidade_120, "tempoAcima120", kBoard120);
    Stretch(kmh, 150.f, tempo_velocidade_150, "tempoAcima150", kBoard150);

    const Vec3 position = vehicle.controller->transform().Position();
    // The first sample has no earlier position and only sets one; otherwise the distance from the
    // world's origin would be counted.
    if (Dot(lastPosition, lastPosition) >= 1e-10f) {
        Json distance = PlayerStatsManager::distanciaTotal();
        distance.Set("value", distance["value"].AsFloat() + Length(position - lastPosition) * kDistanceScale);
        HasModify = true;
    }
    lastPosition = position;
}

void PlayerVehicleStatsGameplay::Stretch(float kmh, float threshold, float& running, std::string_view key,
                                         const char* board) {
    // At 160 km/h both stretches grow. Two samples of 0.3 s above the threshold give 0.6; the next
    // at or below it closes the stretch, which replaces a stored 0.5 but not a stored 0.9.
    if (kmh > threshold) {
        running += frametime;
        return;
    }
    if (running <= 0.f) return;
    Json stored = PlayerStatsManager::statsData()[key].AsObject();
    if (running > stored["value"].AsFloat()) {
        stored.Set("value", running);
        HasModify = true;
    }
    // Sent for every closed stretch, record or not.
    SocialRanking::SendScoreTime(board, running);
    running = 0.f;
}

Routine PlayerVehicleStatsGameplay::SaveAuto() {
    for (;;) {
        co_await Seconds(1.5f);
        co_await Seconds(2.f);
        HasModify = false;
        co_await NextFrame();
    }
}

}  // namespace KorvelStudios
