/*
 * Starting goes through Launch and ending through Close. The settings from LaunchOptions are
 * applied first, then content is registered and hooks are connected, and after that the first
 * scene is requested and a window opened if the display asks for one. Close notifies the
 * application of quitting before it shuts the frame down, so that listeners still have a running
 * game to save from. The text parsers throw a message meant for the user when a value does not
 * fit.
 */
#include "app/Game.h"

#include <fmt/format.h>

#include <charconv>
#include <stdexcept>

#include "app/Wiring.h"
#include "content/Content.h"
#include "engine/core/Frame.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/platform/Files.h"
#include "engine/platform/Memory.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/Gizmos.h"

using namespace engine;

namespace app {
namespace {

constexpr int kShortestSide = 240, kLongestSide = 8192;  // pixels

void RequestFirstScene(const std::string& name) {
    if (name.empty()) return Scenes::Load(0);
    // Checked here so that a mistyped scene name fails at launch, with the known names in the
    // message.
    if (Scenes::IndexOf(name) < 0)
        throw std::runtime_error(fmt::format("no scene \"{}\"; there are: {}", name, fmt::join(Scenes::Names(), ", ")));
    Scenes::Load(name);
}

int ParseSide(std::string_view text) {
    int side = 0;
    // The number must reach the end of the text. "720x3" stops at the x, empty text leaves side at
    // 0, and a number too large for int also leaves it at 0, so they all come back as 0.
    const bool whole = std::from_chars(text.data(), text.data() + text.size(), side).ptr == text.data() + text.size();
    return whole && side >= kShortestSide && side <= kLongestSide ? side : 0;
}

}  // namespace

DeviceDescription DeviceNamed(std::string_view platform) {
    if (platform == "desktop") return DeviceDescription::Desktop();
    if (platform == "phone") return DeviceDescription::Phone();
    if (platform == "editor") return DeviceDescription::Editor();
    throw std::runtime_error(fmt::format("the platform is desktop, phone or editor, not \"{}\"", platform));
}

Int2 ParseSize(std::string_view text) {
    const std::size_t cross = text.find('x');
    // Splits at the first x. "1280x720" gives 1280 and 720, while "1280" has no x and gets a
    // height of 0, which is refused below.
    const Int2 size{ParseSide(text.substr(0, cross)), cross == text.npos ? 0 : ParseSide(text.substr(cross + 1))};
    if (size.x == 0 || size.y == 0)
        throw std::runtime_error(
            fmt::format("the size is WxH with sides from {} to {}, not \"{}\"", kShortestSide, kLongestSide, text));
    return size;
}

void Launch(const LaunchOptions& options) {
    Memory::KeepLean();
    if (!options.dataDir.empty()) Paths::SetData(options.dataDir);
    // Runs after SetData, so the folder that gets cleaned is the one this run will use.
    if (const int removed = Files::RemoveStaleTemporaries(Paths::Data()))
        Log::Info("Removed {} unfinished writes from {}", removed, Paths::Data().string());
    Device::Current() = options.device;
    Input::SetMouseActsAsFinger(Device::IsMobile());
    Gizmos::SetEnabled(Device::IsEditor());
    Screen::SetSize(options.size);

    content::RegisterAll();
    ConnectHooks();
    RequestFirstScene(options.scene);

    if (options.display != Display::None)
        Window::Open({.title = "Tarvane",
                      .size = options.size,
                      .fullscreen = options.fullscreen,
                      .offscreen = options.display == Display::Offscreen});
}

void Close() {
    Application::NotifyQuit();
    Frame::Shutdown();
}

}  // namespace app
