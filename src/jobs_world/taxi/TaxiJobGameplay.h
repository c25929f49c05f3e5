#pragma once

#include <functional>

namespace KorvelStudios {

/// The course of the taxi manager's current ride.
namespace TaxiJobGameplay {

void OnStartJob();
void OnPassengerEnter_Event();
void OnPassengerExit_Event();
void CompleteJobEvent();
/// `impact` is the speed of the hit times the car's mass.
void OnPlayerCollisionEvent(float impact);
void OnFailJob();
void OnCancelJob();

/// A job transition that ends with the scene.
void TRANSITION(std::function<void()> OnBlackScreen, std::function<void()> OnResume);

}  // namespace TaxiJobGameplay

/// What happens as the car drives into the ride's two checkpoints.
namespace TaxiJobCheckpointEvents {

void OnPassengerEnter_Point();
void OnPassengerExit_Point();

}  // namespace TaxiJobCheckpointEvents

}  // namespace KorvelStudios
