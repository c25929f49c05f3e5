#pragma once

#include <fmt/format.h>

#include <functional>
#include <map>
#include <string>

#include "engine/data/Json.h"
#include "engine/math/Math.h"
#include "pilot/Script.h"

/// The pilot plays the real game from a script, on injected clocks and through the input that a player has.
namespace pilot {

inline constexpr float kFrameSeconds = 1.f / 60.f;
inline constexpr float kDefaultPatience = 30.f;  ///< seconds

struct Settings {
    std::uint64_t seed = 1;
    std::filesystem::path out;  ///< where pictures go
    /// Runs a frame. The benchmark puts its stopwatch around this.
    std::function<void()> runFrame;
    /// Ends this process's game, and has a new process go on with the next line.
    std::function<void()> relaunch;
};
Settings& TheSettings();

template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
    throw Failure(fmt::format(format, std::forward<Args>(args)...));
}

/// Each of these fails when the engine catches an exception meanwhile.
void RunFrames(int count = 1);
/// Holds the main camera there from now on, and takes the screens away.
void HoldCamera(engine::Pose pose, float field = 60.f);
void Wait(float seconds);
/// False when the condition did not come to hold in time.
[[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, float seconds);

/// Writes what is on the screen now as NAME.png.
[[nodiscard]] bool SavePicture(const std::string& name);

/// Defines a step. Make one at namespace scope in any file of the pilot:
///
///     const Step wait("wait S", [](const Line& line) { Wait(line.Number(0)); });
///
/// The usage gives the name and the arguments, optional ones in brackets.
struct Step {
    Step(std::string usage, std::function<void(const Line&)> run);
};

/// Defines a key for `print` and `expect` in the same way. One named "player.PATH" gives a tree to descend into.
struct Reading {
    Reading(std::string key, std::function<engine::Json()> read);
};

/// Fails for an unknown step or the wrong number of arguments.
void Check(const Line& line);
void Run(const Line& line);
/// A Reading, or a path into the profile such as "player.money".
engine::Json Read(const std::string& key);
/// Every step and key, for the help.
std::string Manual();

}  // namespace pilot
