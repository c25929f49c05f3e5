#pragma once

#include <functional>

namespace KorvelStudios {

class CheckpointJob;

/// The course of the delivery manager's current round.
namespace DeliveryJobGameplay {

void OnStartJob();
void OnPlayerColectItem_Event();
void OnPlayerDeliveryItem_Event();
/// Opens the payout, once a round.
void CompleteJobEvent();
void OnCancelJob();

/// A job transition that ends with the scene.
void TRANSITION(std::function<void()> OnBlackScreen, std::function<void()> OnResume);

}  // namespace DeliveryJobGameplay

/// What happens as the car drives into the collect point and the stops.
namespace DeliveryJobCheckpointEvents {

void OnColectPoint_Event(CheckpointJob& checkpoint);
void OnDeliveryPoint_Event(CheckpointJob& checkpoint);

}  // namespace DeliveryJobCheckpointEvents

}  // namespace KorvelStudios
