/*
 * Passes on-screen move, jump, sprint and car input straight to one BrambleInputs, keeping no
 * state of its own.
 */
#pragma once

#include "characters/first_person/BrambleInputs.h"

namespace KorvelStudios {

/// What on-screen controls call to steer the first-person walker.
class UICanvasControllerInput : public engine::Component {
public:
    // Has to be set before a control calls in.
    engine::Ref<BrambleInputs> brambleInputs;

    void VirtualMoveInput(engine::Vec2 direction) { brambleInputs->MoveInput(direction); }
    void VirtualJumpInput(bool held) { brambleInputs->JumpInput(held); }
    void VirtualSprintInput(bool held) { brambleInputs->SprintInput(held); }
    void VirtualEnterCarInput(bool held) { brambleInputs->EnterVehicleInput(held); }
};

}  // namespace KorvelStudios
