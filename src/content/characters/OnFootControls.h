#pragma once

namespace KorvelStudios {
class BrambleInputs;
class CharacterUI;
}  // namespace KorvelStudios

/// The HUDs of the two walkers, each on a canvas of its own: a stick and buttons on a phone, key hints elsewhere, and
/// everywhere the whole screen to drag the view with.
namespace content {

KorvelStudios::CharacterUI& BuildWalkerControls();
void BuildFirstPersonControls(KorvelStudios::BrambleInputs& inputs);

}  // namespace content
