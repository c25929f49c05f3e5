#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace pilot {

/// Why a step did not hold.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One line of a script: a step's name and its arguments.
struct Line {
    struct Word {
        std::string text;
        bool quoted = false;
    };

    std::string where;  ///< "file:line"
    std::string source;
    std::string step;
    std::vector<Word> arguments;

    int Count() const { return int(arguments.size()); }
    const std::string& Text(int index) const { return arguments.at(index).text; }
    bool Quoted(int index) const { return arguments.at(index).quoted; }
    float Number(int index) const;
    float Number(int index, float fallback) const { return index < Count() ? Number(index) : fallback; }
};

/// The lines of a script, with those of the scripts it includes in their place.
std::vector<Line> ReadScript(const std::filesystem::path& path);

}  // namespace pilot
