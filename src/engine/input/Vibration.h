#pragma once

/// A short rumble of the device. Here that is every connected gamepad that can rumble; without one, nothing happens.
namespace engine::Vibration {

void Vibrate(float seconds = 0.3f);
/// How many rumbles were asked for since start-up, gamepad or not.
int Requests();

}  // namespace engine::Vibration
