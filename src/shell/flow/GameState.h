#pragma once

#include <string>

namespace KorvelStudios {

enum class GameStateType { None, menu, gameplay, outro };

/// Whether the player is in a menu scene or out in the world. It lasts across scene loads.
namespace GameState {

bool MenuState();
bool GameplayState();
/// False only clears the state that it names.
void SetMenuState(bool value);
void SetGameplayState(bool value);

/// "build android 0.1.0"
const std::string& GameBuildVersionString();

}  // namespace GameState

}  // namespace KorvelStudios
