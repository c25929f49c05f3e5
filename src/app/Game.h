#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Math.h"
#include "engine/platform/Device.h"

/// Starting and ending the game, for the game's own main loop and for the tools that drive it.
namespace app {

enum class Display { Window, Offscreen, None };

struct LaunchOptions {
    engine::DeviceDescription device;
    std::string scene;    ///< empty for the start-up scene
    std::string dataDir;  ///< empty for the user's data folder
    engine::Int2 size{1280, 720};
    bool fullscreen = false;
    Display display = Display::Window;
};

/// "desktop", "phone" or "editor"; anything else throws.
engine::DeviceDescription DeviceNamed(std::string_view platform);
/// "1280x720"; anything else throws.
engine::Int2 ParseSize(std::string_view text);

/// Sets everything up and asks for the first scene, which the first frame loads. What goes wrong is thrown, with one
/// line for the user.
void Launch(const LaunchOptions& options);

/// Gives the game its last chance to save, then releases everything.
void Close();

}  // namespace app
