/*
 * Leads the current ride through its stages: waiting at the pick-up, passenger aboard, then
 * arrival, failure or cancellation. TaxiJobManager calls in with checkpoints, collisions and state
 * changes, and the steps here move the figure while the screen is black and go on once it returns.
 * The ride itself is read afresh from the manager, so a current job must exist whenever these
 * functions or their delayed callbacks run.
 */
#include "jobs_world/taxi/TaxiJobGameplay.h"

#include "jobs_world/jobs/JobTransition.h"
#include "jobs_world/map/MinimapRoute.h"
#include "jobs_world/taxi/TaxiJobManager.h"
#include "jobs_world/taxi/TaxiJobUIFinishPanel.h"
#include "jobs_world/taxi/TaxiJobUIGameplay.h"
#include "jobs_world/taxi/TaxiJobUIManager.h"
#include "places/checkpoints/CheckpointJob.h"

using namespace engine;

namespace KorvelStudios {
namespace {

constexpr float kHardImpact = 5000.f;    // kg m/s
constexpr double kBetweenImpacts = 0.5;  // real seconds

// Outlives a single ride, so OnStartJob resets it.
double lastTimeOnCollision = 0;

TaxiJobManager& Manager() {
    return *TaxiJobManager::Instance();
}
TaxiJob& Ride() {
    return *Manager().currentJob;
}
TaxiJobUIGameplay& Hud() {
    return *TaxiJobUIManager::Instance->gameplay;
}

void Light(CheckpointJob& checkpoint, std::string_view icon) {
    checkpoint.SpawnMinimapIcon(icon);
    checkpoint.SetEnableVisual(true);
}

/// Ends the ride without pay.
void SendPassengerAway(void (TaxiJobUIGameplay::*announce)()) {
    // The figure goes while the screen is black, so the player does not see it vanish. OnExitJob
    // waits for the resume, because the callbacks still need the ride.
    TaxiJobGameplay::TRANSITION([] { Ride().DestroyNPC(); },
                                [announce] {
                                    (Hud().*announce)();
                                    Manager().OnExitJob();
                                });
}

}  // namespace

void TaxiJobGameplay::TRANSITION(std::function<void()> OnBlackScreen, std::function<void()> OnResume) {
    PlayJobTransition(Manager(), std::move(OnBlackScreen), std::move(OnResume));
}

void TaxiJobGameplay::OnStartJob() {
    lastTimeOnCollision = 0;
    MinimapRoute::CalculeGPSRoute(Ride().PASSENGER_checkpoint->transform().Position());
    Light(*Ride().PASSENGER_checkpoint, "PassengerPoint");
    Ride().SpawnPassengerNPC();
    Hud().OnStartJob();
}

void TaxiJobCheckpointEvents::OnPassengerEnter_Point() {
    Ride().PASSENGER_checkpoint->SetEnableVisual(false);
    Light(*Ride().DESTINY_checkpoint, "PassengerExitPoint");
    TaxiJobGameplay::TRANSITION([] { Ride().SetNPC_InsidePlayerCar(); },
                                [] {
                                    // The ride can still be cancelled while the screen darkens.
                                    if (Manager().IsEnding()) return;
                                    // Only now does the passenger count as aboard, so neither
                                    // time, distance nor collisions are counted during the
                                    // transition before it.
                                    Ride().OnPassengerEnter();
                                    TaxiJobGameplay::OnPassengerEnter_Event();
                                });
}

void TaxiJobGameplay::OnPassengerEnter_Event() {
    Hud().SetEnableGameplayPanel(true);
    Hud().OnEnterPassenger();
    MinimapRoute::CalculeGPSRoute(Ride().DESTINY_checkpoint->transform().Position());
}

void TaxiJobCheckpointEvents::OnPassengerExit_Point() {
    // Comes before the transition, during which the car can still be hit; the last-straw test in
    // OnPlayerCollisionEvent asks whether the ride is ending.
    Manager().BeginEnding();
    Ride().DESTINY_checkpoint->SetEnableVisual(false);
    TaxiJobGameplay::OnPassengerExit_Event();
    TaxiJobGameplay::TRANSITION([] { Ride().DestroyNPC(); }, TaxiJobGameplay::CompleteJobEvent);
}

void TaxiJobGameplay::OnPassengerExit_Event() {
    Hud().OnExitPassenger();
}

void TaxiJobGameplay::CompleteJobEvent() {
    Manager().OnCompleteJob();
    TaxiJobUIManager::Instance->finishPanel->Open();
}

void TaxiJobGameplay::OnPlayerCollisionEvent(float impact) {
    TaxiJob& ride = Ride();
    // A car of 1000 kg reaches the threshold at 5 m/s; one of 1500 kg at 3 m/s gives 4500 and is
    // ignored.
    if (impact < kHardImpact || ride.passengerState != PassengerState::InCar) return;
    // Ignored hits do not move the time on, so a car in constant contact is counted again after
    // half a second.
    if (Time::RealNow() - lastTimeOnCollision <= kBetweenImpacts) return;
    // Worked out before counting: with 10 allowed, the tenth hit is the last straw. On a ride that
    // is already ending it is dropped, so the count stays at 9 and some happiness remains to be
    // paid for.
    const bool lastStraw = ride.GameplayInfo.PLAYER_COLLISIONS + 1 >= ride.Settings.MAX_COLLISIONS;
    if (lastStraw && Manager().IsEnding()) return;

    lastTimeOnCollision = Time::RealNow();
    ++ride.GameplayInfo.PLAYER_COLLISIONS;
    if (lastStraw) Manager().OnFailJob();
}

void TaxiJobGameplay::OnFailJob() {
    // Stops further hits from counting while the screen darkens.
    Ride().passengerState = PassengerState::None;
    SendPassengerAway(&TaxiJobUIGameplay::OnFail);
}

void TaxiJobGameplay::OnCancelJob() {
    Hud().OnCancel();
    SendPassengerAway(&TaxiJobUIGameplay::OnCancel);
}

}  // namespace KorvelStudios
