#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>

namespace engine {

/// Texts by key in one file that survives crashes, full disks and damage. The file carries a checksum, is replaced all
/// at once, and keeps its previous good version beside it as "<name>.previous". A file that cannot be read is copied to
/// "<name>.damaged-N" before anything overwrites it.
class SaveFile {
public:
    using Entries = std::map<std::string, std::string, std::less<>>;
    /// The owner's own test of what a good file holds.
    using Check = std::function<bool(const Entries&)>;

    struct Contents {
        enum class State {
            Absent,     ///< nothing was ever saved
            Good,       ///< the file itself
            Recovered,  ///< the previous good version
            Damaged,    ///< no good version; `entries` are those of a file that failed only the owner's check
        };
        State state = State::Absent;
        Entries entries;
    };

    /// A relative path is below the data folder.
    explicit SaveFile(const std::filesystem::path& path, Check check = {});

    Contents Load() const;
    /// Replaces every entry. On a failure it logs, leaves the old state in place and returns false.
    [[nodiscard]] bool Store(const Entries& entries) const;

private:
    void KeepAsPrevious(const std::string& bytes) const;

    std::filesystem::path path_;
    Check check_;
};

}  // namespace engine
