/*
 * Runs a script of lines against the game, either off screen or with no display, and reports
 * failure through the exit status. Control goes from the command line to Fly, which checks the
 * whole script, launches the game and then runs the lines in order. When a line asks for a
 * relaunch, the process replaces itself and resumes at the following line, carrying its state in
 * extra command-line arguments. Errors travel as exceptions to main, which prints them and tidies
 * up.
 */
#include <unistd.h>

#include <CLI/CLI.hpp>

#include "engine/core/Faults.h"
#include "engine/core/Frame.h"
#include "engine/core/Time.h"
#include "engine/core/Workers.h"
#include "engine/render/Graphics.h"
#include "pilot/Launch.h"
#include "pilot/Pilot.h"
#include "shell/settings/GraphicsWarmUp.h"

using namespace pilot;

namespace {

struct Options {
    app::LaunchOptions launch;
    std::string script;
    bool topTier = false;
    bool measureGraphics = false;
    int workers = 0;  ///< threads; none repeats a run exactly
    // What a relaunched process is told by the one before it.
    int firstLine = 0, launches = 0;
    // Makes main delete launch.dataDir at the end, so it must be true only for a folder this
    // program made itself.
    bool temporaryData = false;
};

/// Empty when the command line only asked for the help.
std::optional<Options> ReadCommandLine(int argc, char** argv) {
    Options options;
    std::string platform = "desktop", size = "1280x720";
    bool render = false;

    CLI::App cli("Plays Tarvane from a script.", "tarvane-pilot");
    // A relaunch appends options that may already be there, so repeats must be accepted and the
    // last value must win.
    cli.option_defaults()->take_last();
    cli.footer(Manual());
    cli.add_option("SCRIPT", options.script)->required();
    cli.add_flag("--render", render, "Draw off screen, so that `shot` writes pictures");
    cli.add_option("--platform", platform, "desktop, phone or editor");
    cli.add_option("--size", size, "WxH");
    cli.add_option("--scene", options.launch.scene, "Start in this scene");
    cli.add_flag("--top-tier", options.topTier, "Describe a device that gets the best graphics");
    cli.add_flag("--measure-graphics", options.measureGraphics,
                 "Let a fresh data folder on a software renderer step its graphics down while frames are drawn, as "
                 "the game does");
    cli.add_option("--seed", TheSettings().seed);
    cli.add_option("--workers", options.workers, "Worker threads, as the game has; none by default, so a run repeats")
        ->check(CLI::Range(0, 16));
    cli.add_option("--data-dir", options.launch.dataDir, "A temporary one by default");
    cli.add_option("--out", TheSettings().out,
                   "Where pictures go; \"tarvane-shots\" in the temporary folder by default");
    // An empty group keeps these three options out of the help.
    cli.add_option("--first-line", options.firstLine)->group("");
    cli.add_option("--launches", options.launches)->group("");
    cli.add_flag("--temporary-data", options.temporaryData)->group("");
    try {
        // Help arrives as CLI::Success and ends normally; other parse errors pass through to main
        // and fail the run.
        cli.parse(argc, argv);
    } catch (const CLI::Success& answered) {
        cli.exit(answered);
        return std::nullopt;
    }
    if (cli.count("--out") == 0) TheSettings().out = std::filesystem::temp_directory_path() / "tarvane-shots";
    options.launch.device = app::DeviceNamed(platform);
    if (options.topTier) options.launch.device.graphicsMemory = engine::DeviceDescription::kHardwareGraphicsMemory;
    options.launch.size = app::ParseSize(size);
    options.launch.display = render ? app::Display::Offscreen : app::Display::None;
    // A relaunched process is always given --data-dir, so it keeps the first one's folder instead
    // of making another.
    if (options.launch.dataDir.empty()) {
        options.launch.dataDir = MakeTemporaryFolder();
        options.temporaryData = true;
    }
    return options;
}

// Faults are counted only after closing, so those raised while closing fail the run too.
void CloseGame() {
    app::Close();
    if (engine::Faults::Count() > 0) throw Failure(engine::Faults::Take().front());
}

/// The game's statics cannot be reset, so a second launch is a second process.
[[noreturn]] void Relaunch(std::vector<std::string> arguments, const Options& options, int nextLine) {
    CloseGame();
    arguments.insert(arguments.end(), {"--data-dir", options.launch.dataDir, "--first-line", std::to_string(nextLine),
                                       "--launches", std::to_string(options.launches + 1)});
    if (options.temporaryData) arguments.emplace_back("--temporary-data");
    // The pointers refer into the strings of arguments, so nothing may be added to it from here
    // on.
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    // A successful execv discards unwritten stdio buffers and runs no destructors, nor main's
    // clean-up; the temporary folder therefore survives for the next process.
    std::fflush(nullptr);
    execv("/proc/self/exe", argv.data());
    Fail("cannot start again");
}

// Rethrows an error with the line's place and text and the time it happened.
void AtLine(const Line& line, void (*action)(const Line&)) {
    try {
        action(line);
    } catch (const std::exception& error) {
        Fail("{}: {}: {} (at {:.1f} s)", line.where, line.source, error.what(), engine::Time::RealNow());
    }
}

void Fly(const Options& options, const std::vector<std::string>& arguments) {
    const std::vector<Line> lines = ReadScript(options.script);
    // Every line is checked before the launch, so a mistake near the end of the script shows up at
    // once.
    for (const Line& line : lines) AtLine(line, Check);

    KorvelStudios::GraphicsWarmUp::measuring = options.measureGraphics;
    Launch(options.launch, options.launches);
    engine::Workers::SetThreadCount(options.workers);
    for (int i = options.firstLine; i < std::ssize(lines); ++i) {
        TheSettings().relaunch = [&] { Relaunch(arguments, options, i + 1); };
        AtLine(lines[i], Run);
    }
    CloseGame();
}

}  // namespace

int main(int argc, char** argv) {
    // Declared outside the try so that the clean-up below can still read it after a failure.
    std::optional<Options> options;
    int status = EXIT_SUCCESS;
    try {
        options = ReadCommandLine(argc, argv);
        if (options) Fly(*options, {argv, argv + argc});
    } catch (const std::exception& error) {
        fmt::print(stderr, "tarvane-pilot: {}\n", error.what());
        if (engine::Graphics::Available() && !SavePicture("failure")) fmt::print(stderr, "cannot write its picture\n");
        engine::Frame::Shutdown();
        status = EXIT_FAILURE;
    }
    if (options && options->temporaryData) std::filesystem::remove_all(options->launch.dataDir);
    return status;
}
