/*
 * Keeps two registries, of steps and of readings, which Step and Reading objects fill as they are
 * constructed, and runs script lines against them. A line has to pass Check before Run, because
 * Run neither counts arguments nor reports an unknown step as a Failure. Wait and WaitUntil both
 * pass time through RunFrames, so an engine fault ends whichever step was waiting.
 */
#include "pilot/Pilot.h"

#include <ranges>

#include "engine/core/Faults.h"
#include "engine/core/Frame.h"
#include "engine/render/Graphics.h"

using namespace engine;

namespace pilot {
namespace {

struct Definition {
    std::string usage;
    std::function<void(const Line&)> run;
};

// Built on the first call, so a Step at namespace scope in another file can register whatever the
// order in which the files' globals are constructed.
std::map<std::string, Definition>& Steps() {
    static std::map<std::string, Definition> steps;
    return steps;
}

std::map<std::string, std::function<Json()>>& Readings() {
    static std::map<std::string, std::function<Json()>> readings;
    return readings;
}

/// A key of digits that the object does not have is a position, since the garage's keys are random.
Json Descend(const Json& node, const std::string& key) {
    if (key == "count" && !node.Has(key)) return node.Count();
    const bool position = !key.empty() && !node.Has(key) && std::ranges::all_of(key, ::isdigit);
    return position ? node.At(std::stoi(key)) : node[key];
}

}  // namespace

Settings& TheSettings() {
    static Settings settings{.runFrame = [] { Frame::Run(kFrameSeconds); }};
    return settings;
}

void RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        TheSettings().runFrame();
        if (Faults::Count() > 0) throw Failure(Faults::Take().front());
    }
}

void Wait(float seconds) {
    RunFrames(RoundToInt(seconds / kFrameSeconds));
}

bool WaitUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before the first frame and again after the last: one second gives 60
    // frames and up to 61 tests.
    for (int left = RoundToInt(seconds / kFrameSeconds); !condition(); --left) {
        if (left <= 0) return false;
        RunFrames();
    }
    return true;
}

bool SavePicture(const std::string& name) {
    std::error_code ignored;  // the write then fails too
    std::filesystem::create_directories(TheSettings().out, ignored);
    return Graphics::Capture().SavePng(TheSettings().out / (name + ".png"));
}

Step::Step(std::string usage, std::function<void(const Line&)> run) {
    Steps()[usage.substr(0, usage.find(' '))] = {usage, std::move(run)};
}

Reading::Reading(std::string key, std::function<Json()> read) {
    Readings()[std::move(key)] = std::move(read);
}

void Check(const Line& line) {
    const auto found = Steps().find(line.step);
    if (found == Steps().end()) Fail("there is no such step");
    const std::string& usage = found->second.usage;
    const auto most = std::ranges::count(usage, ' ');
    // Relies on one space before each argument and one bracket for each optional one. "viewpoint X
    // Y Z HEADING [PITCH] [FIELD]" has six spaces and two brackets, so it takes four to six
    // arguments.
    if (line.Count() > most || line.Count() < most - std::ranges::count(usage, '[')) Fail("the step is: {}", usage);
}

void Run(const Line& line) {
    Steps().at(line.step).run(line);
}

Json Read(const std::string& key) {
    if (const auto found = Readings().find(key); found != Readings().end()) return found->second();
    // "player.money" has no reading of its own, so it finds "player.PATH" and descends by "money";
    // a bare "player" returns that whole tree.
    const auto root = Readings().find(key.substr(0, key.find('.')) + ".PATH");
    if (root == Readings().end()) Fail("there is no key \"{}\"", key);

    Json node = root->second();
    for (const auto name : std::views::split(key, '.') | std::views::drop(1))
        node = Descend(node, {name.begin(), name.end()});
    return node;
}

std::string Manual() {
    std::string text = "Steps, one a line, with # for comments:\n  include FILE [TIMES]\n";
    for (const auto& [name, step] : Steps()) text += "  " + step.usage + '\n';
    text += "Keys:\n ";
    for (const auto& [key, read] : Readings()) text += ' ' + key;
    return text;
}

}  // namespace pilot
