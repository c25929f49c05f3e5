/*
 * Names the lamp kinds and turn signal states used for lighting.
 */
#pragma once

namespace Vantor {

enum class CarLightType { Main, Brake, TurnLeft, TurnRight, Reverse, Alarm };
enum class TurnsStates { Off, Left, Right, Alarm };

}  // namespace Vantor
