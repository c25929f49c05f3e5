#pragma once

#include <functional>

#include "engine/core/Ref.h"

namespace KorvelStudios {

/// Takes the player's car from him and brakes it, or gives it back.
void HoldPlayerCar(bool held);

/// Which car a transition puts back where it was.
enum class TransitionCar {
    Driven,          ///< the one taken most recently
    DrivenOrOwnCar,  ///< the one driven now, or the own car when the player is on foot
};

/// The black screen behind which a job changes the world. The car is held throughout, the game is paused while the
/// screen is black, and the car is put back where it was when the transition began. Dropped with its owner.
void PlayJobTransition(engine::Owner owner, std::function<void()> OnBlackScreen, std::function<void()> OnResume,
                       TransitionCar remembered = TransitionCar::Driven);

}  // namespace KorvelStudios
