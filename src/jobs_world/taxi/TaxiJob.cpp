/*
 * Handles the passenger's figure from pick-up to removal, judges the mood from the collisions, and
 * meters the distance driven.
 */
#include "jobs_world/taxi/TaxiJob.h"

#include "jobs_world/taxi/NPC.h"
#include "jobs_world/taxi/TaxiPassengersData.h"
#include "places/checkpoints/CheckpointJob.h"
#include "player_vehicles/player_car/PlayerCarManager.h"
#include "vehicle/jobs/NPC_Vehicle_Seat.h"

using namespace engine;

namespace KorvelStudios {

PassengerMood TaxiJob::Mood() const {
    const float happiness = GET_PASSENGER_HAPPINESS();
    // With 10 collisions allowed, 2 leave 0.8 and a happy passenger, 3 leave 0.7 and a normal one,
    // 8 leave 0.2 and a sad one.
    return happiness > 0.75f ? PassengerMood::Happy : happiness > 0.25f ? PassengerMood::Normal : PassengerMood::Sad;
}

void TaxiJob::SpawnPassengerNPC() {
    passengerState = PassengerState::WaitingPlayer;
    const Template& figure = RouteInfo.PASSENGER_DATA->npcTemplate;
    // passengerNPC_OBJ then stays null, which the two methods below test for.
    if (!figure) return;
    const Transform& stand = PASSENGER_checkpoint->passengerPoint ? *PASSENGER_checkpoint->passengerPoint
                                                                  : PASSENGER_checkpoint->transform();
    passengerNPC_OBJ = NPC_Helper::SpawnNPC(figure, stand.Position(), stand.Rotation()).Get<NPC>();
}

void TaxiJob::SetNPC_InsidePlayerCar() {
    const Ref<SceneObject> car = PlayerCarManager::player_targetVehicle.gameObject();
    if (!passengerNPC_OBJ || !car) return;
    if (const Ref<NPC_Vehicle_Seat> seats = car->GetInChildren<NPC_Vehicle_Seat>())
        seats->SetNPC_OnSeat(passengerNPC_OBJ->object());
    passengerNPC_OBJ->SetAnimation("sit_idle");
}

void TaxiJob::DestroyNPC() {
    if (passengerNPC_OBJ) Destroy(passengerNPC_OBJ->object());
}

void TaxiJob::CalculePlayerRouteDistance() {
    const Ref<Transform> car = PlayerCarManager::player_targetVehicle.transform();
    if (!car) return;
    const Vec3 position = car->Position();
    // A last position at the origin means that none has been taken yet. The first call then adds
    // nothing, instead of the car's distance from the origin.
    if (SqrLength(lastPlayerCarPosition) < 1e-10f) lastPlayerCarPosition = position;
    // The exchange hands back the old position and stores the new one for the next call; 10 m
    // driven add 13.
    GameplayInfo.PLAYER_DISTANCE +=
        Distance(std::exchange(lastPlayerCarPosition, position), position) * kDistanceFactor;
}

}  // namespace KorvelStudios
