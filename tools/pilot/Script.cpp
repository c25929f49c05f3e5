/*
 * Reads a script file into one flat list of lines, ready to be carried out in order. ReadScript
 * starts Append on the first file, and Append cuts each row into words with Split. An include row
 * makes Append call itself on the same vector, so the included lines land where the row stood. An
 * unreadable file, too deep an include or a malformed number ends in a Failure.
 */
#include "pilot/Script.h"

#include <fmt/format.h>

#include <charconv>
#include <fstream>
#include <iomanip>
#include <sstream>

namespace pilot {
namespace {

// The first file has depth 0, so includes may nest 16 deep and the next level throws.
constexpr int kDeepestInclude = 16;

std::vector<Line::Word> Split(const std::string& source) {
    std::vector<Line::Word> words;
    std::istringstream stream(source);
    // Spaces go first, so that a # counts only at the start of a word: a#b stays one word. At the
    // end of the row skipping them sets eof, which ends the loop.
    while ((stream >> std::ws).good() && stream.peek() != '#') {
        Line::Word& word = words.emplace_back();
        // Noted before the extraction, which strips the quotes.
        word.quoted = stream.peek() == '"';
        stream >> std::quoted(word.text);
    }
    return words;
}

void Append(const std::filesystem::path& path, int depth, std::vector<Line>& lines) {
    std::ifstream file(path);
    if (!file) throw Failure("cannot read " + path.string());
    if (depth > kDeepestInclude) throw Failure(path.string() + " includes itself");

    std::string source;
    for (int number = 1; std::getline(file, source); ++number) {
        const std::vector<Line::Word> words = Split(source);
        if (words.empty()) continue;
        Line line{fmt::format("{}:{}", path.filename().string(), number),
                  source,
                  words[0].text,
                  {words.begin() + 1, words.end()}};
        if (line.step == "include" && line.Count() > 0) {
            // The path is relative to the including file. A count of 3 inserts the lines three
            // times, and 0 or less leaves them out.
            for (int left = int(line.Number(1, 1.f)); left > 0; --left)
                Append(path.parent_path() / line.Text(0), depth + 1, lines);
        } else {
            lines.push_back(std::move(line));
        }
    }
}

}  // namespace

float Line::Number(int index) const {
    const std::string& text = Text(index);
    float number = 0;
    // The whole text must be read, so 3s is refused. An empty text would pass the pointer
    // comparison and needs its own test.
    if (text.empty() ||
        std::from_chars(text.data(), text.data() + text.size(), number).ptr != text.data() + text.size())
        throw Failure(fmt::format("\"{}\" is not a number", text));
    return number;
}

std::vector<Line> ReadScript(const std::filesystem::path& path) {
    std::vector<Line> lines;
    Append(path, 0, lines);
    return lines;
}

}  // namespace pilot
