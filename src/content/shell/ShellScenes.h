#pragma once

#include "engine/core/Hook.h"
#include "shell/flow/GameState.h"

namespace content {

struct Showroom;

inline constexpr const char* kStartupScene = "Startup";
inline constexpr const char* kCityScene = "City";

/// "Startup" (first, so that it is scene 0), "MainMenu", "GAME MAIN CODES" and "GAME UI".
void RegisterShell();
/// Reads the shell's own data files: the postcards, the phrases and the adverts.
void CheckShellData();

/// The services that last for the whole process: profile, settings, scene loader, adverts, account, clock.
/// It does nothing when they exist.
void AddPersistentServices();

/// Stands the player's character, and the clothes shop, beside the main menu's car. The characters connect it as
/// they register.
inline engine::Hook<void(const Showroom&)> AddMenuCharacters;

/// Call this first in the builder of a scene that is not played in, such as the garage: the GameScene of that type, and
/// the post-processing.
void AddSceneBasics(KorvelStudios::GameStateType type);

/// Call this first in the builder of every scene that is played in. It adds the GameScene, which brings the root UI
/// and opens the HUD, and the post-processing volume; in a scene opened directly, the persistent services too.
void AddGameplayBasics();
/// The same for a scene that is neither a menu nor played in, such as the workshop: it keeps the game state.
void AddNeutralSceneBasics();

}  // namespace content
