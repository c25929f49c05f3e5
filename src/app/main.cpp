/*
 * Reads the command line, launches the game, runs frames until something asks to quit, and then
 * closes it. Errors during launch end in one line on the error stream and a failing exit code. The
 * loop measures the time between frames and hands it to the next frame, and it restarts that
 * measurement when a scene has loaded.
 */
#include <CLI/CLI.hpp>
#include <csignal>
#include <random>
#include <thread>

#include "app/Game.h"
#include "engine/audio/AudioOutput.h"
#include "engine/core/AssetError.h"
#include "engine/core/Frame.h"
#include "engine/core/Scene.h"
#include "engine/core/Workers.h"
#include "engine/input/InputDevices.h"
#include "engine/math/Random.h"
#include "engine/platform/Paths.h"

using namespace engine;

namespace {

constexpr int kWorkerThreads = 2;

/// Empty when the command line only asked for the help or the version.
std::optional<app::LaunchOptions> ReadCommandLine(int argc, char** argv) {
    app::LaunchOptions options;
    std::string platform = "desktop", size = "1280x720";

    CLI::App cli("Tarvane: drive, walk and work in a Brazilian town.", "tarvane");
    cli.set_version_flag("--version", fmt::format("tarvane {}", ApplicationVersion()));
    cli.add_option("--platform", platform, "desktop (the default), phone or editor")->type_name("NAME");
    cli.add_option("--scene", options.scene, "Start in this scene, such as ProvingGround")->type_name("NAME");
    cli.add_option("--data-dir", options.dataDir, "Keep saves and preferences here")->type_name("DIR");
    cli.add_option("--size", size, "The window's size (1280x720)")->type_name("WxH");
    cli.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::Success& answered) {
        // Help and version arrive as exceptions too. CLI11 prints the answer here, while real
        // parse errors pass through to main.
        cli.exit(answered);
        return std::nullopt;
    }
    options.device = app::DeviceNamed(platform);
    options.size = app::ParseSize(size);
    return options;
}

void RunUntilQuit() {
    using Clock = std::chrono::steady_clock;
    Clock::time_point frameStart = Clock::now();
    // The time that building a scene took is not play time: its opening animations must not skip ahead by it.
    const Tracked loop;
    Scenes::OnLoaded.Connect(loop, [&](Scene&, LoadMode) { frameStart = Clock::now(); });

    for (float seconds = 1.f / 60.f; !Application::QuitRequested();) {
        Frame::Run(seconds);
        // Sleeps until the frame has lasted its share of a second: at a rate of 60 that is
        // 1000000000 / 60 = 16666666 nanoseconds. A rate of 0 or less means no waiting.
        if (const int rate = Application::TargetFrameRate(); rate > 0)
            std::this_thread::sleep_until(frameStart + std::chrono::nanoseconds(std::nano::den / rate));
        const Clock::time_point now = Clock::now();
        // The exchange stores now as the next start and returns the old one, so time spent
        // sleeping counts too.
        seconds = std::chrono::duration<float>(now - std::exchange(frameStart, now)).count();
    }
}

int Fail(std::string_view reason) {
    fmt::print(stderr, "tarvane: {}\n", reason);
    return EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const auto options = ReadCommandLine(argc, argv);
        if (!options) return EXIT_SUCCESS;

        for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { Application::Quit(); });
        Random::Shared() = Random(std::random_device()());
        app::Launch(*options);
        Workers::SetThreadCount(kWorkerThreads);
        ListenToInputDevices();
        AudioOutput::OpenDevice();
    } catch (const std::exception& error) {
        // Launch may have stopped halfway, so this releases what exists without the quit notice
        // that Close would send.
        Frame::Shutdown();
        return Fail(error.what());
    }
    RunUntilQuit();
    app::Close();
    // An asset error caught during play still makes the exit code a failure, after a normal close.
    return AssetError::caught ? Fail(*AssetError::caught) : EXIT_SUCCESS;
}
