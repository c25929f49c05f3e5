/*
 * Gives scripts their control flow: steps that wait, print, compare and remember readings, and
 * that tell the game about focus or relaunch it. A value read by `remember` goes into the
 * preferences as text; `Expected` parses it back, and `Holds` compares it with a fresh reading for
 * `expect`. Both sides build the preference key with `NoteKey`, so a change there applies to
 * writer and reader alike.
 */
#include "engine/core/Frame.h"
#include "engine/core/Time.h"
#include "engine/platform/Preferences.h"
#include "pilot/Pilot.h"

using namespace engine;

namespace pilot {
namespace {

/// Kept in the preferences, so that a value can be compared across a relaunch.
std::string NoteKey(const std::string& name) {
    return "pilot." + name;
}

std::string Shown(const Json& value) {
    return value.IsText() ? value.AsText() : value.ToText();
}

/// A number, true, false or null; "$name" for a remembered value, with an optional "+N" or "-N"; else text.
Json Expected(const Line& line, int index) {
    const std::string& word = line.Text(index);
    // Quotes keep a word as text: a quoted "5" does not equal the number 5.
    if (line.Quoted(index)) return word;
    if (!word.starts_with('$')) {
        const Json parsed = Json::Parse(word);
        return parsed.Type() == Json::Kind::Missing ? Json(word) : parsed;
    }
    // The name ends at the first sign, so it cannot contain + or -. With 200 remembered as coins,
    // "$coins+50" gives 250.
    const std::size_t sign = word.find_first_of("+-");
    const std::string key = NoteKey(word.substr(1, sign - 1));
    if (!Preferences::HasKey(key)) Fail("nothing was remembered as {}", word);
    const Json remembered = Json::Parse(Preferences::GetString(key));
    return sign == word.npos ? remembered : Json(remembered.AsDouble() + std::stod(word.substr(sign)));
}

bool Holds(const Json& actual, const std::string& op, const Json& expected) {
    const bool equal = actual.Exists() ? actual == expected : !expected.Exists();
    if (op == "==") return equal;
    if (op == "!=") return !equal;
    if (op != "<" && op != "<=" && op != ">" && op != ">=") Fail("\"{}\" is not a comparison", op);
    // A missing or non-numeric reading makes an ordering false instead of failing, so `expect` can
    // go on waiting for a number.
    if (!actual.IsNumber() || !expected.IsNumber()) return false;
    if (equal) return op.ends_with('=');
    return (actual.AsDouble() < expected.AsDouble()) == op.starts_with('<');
}

const Step wait("wait S", [](const Line& line) { Wait(line.Number(0)); });

const Step print("print KEY [NAME]", [](const Line& line) {
    fmt::print("{} {}\n", line.Text(line.Count() - 1), Shown(Read(line.Text(0))));
});

/// With a time it waits that long for the comparison to come true.
const Step expect("expect KEY OP VALUE [S]", [](const Line& line) {
    // Worked out once, before the wait, while the reading is taken anew at each check.
    const Json expected = Expected(line, 2);
    if (!WaitUntil([&] { return Holds(Read(line.Text(0)), line.Text(1), expected); }, line.Number(3, 0.f)))
        Fail("it is {}, against {}", Shown(Read(line.Text(0))), Shown(expected));
});

const Step remember("remember NAME KEY", [](const Line& line) {
    Preferences::SetString(NoteKey(line.Text(0)), Read(line.Text(1)).ToText());
});

const Step focus("focus lost|back", [](const Line& line) {
    Application::NotifyFocus(line.Text(0) == "back");
    RunFrames();
});

const Step relaunch("relaunch", [](const Line&) { TheSettings().relaunch(); });

const Reading timeScale("time.scale", [] { return Json(Time::Scale()); });
const Reading quitting("quitting", [] { return Json(Application::QuitRequested()); });

}  // namespace
}  // namespace pilot
