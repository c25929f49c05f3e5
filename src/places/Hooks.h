#pragma once

#include "engine/core/Hook.h"
#include "engine/core/Signal.h"

namespace engine {
class SceneObject;
}

namespace KorvelStudios {

class CheckpointJob;

/// What places ask of the layers above them. Connected in app/Wiring.cpp.
namespace PlacesHooks {

/// Whether the object is the first-person walker that the player controls.
inline engine::Hook<bool(const engine::SceneObject&)> IsLocalCharacter;
inline engine::Hook<bool()> IsPlayerInVehicle;

/// Whether a job occupies the player, from its start until its exit step.
inline engine::Hook<bool()> IsWorking;
inline engine::Hook<void()> CancelCurrentJob;
/// The player's vehicle drove into a checkpoint that is lit.
inline engine::Hook<void(CheckpointJob&)> OnCheckpoint;

}  // namespace PlacesHooks

}  // namespace KorvelStudios
