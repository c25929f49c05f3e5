/*
 * Keeps a map of texts in a checksummed file with one fallback version beside it. Both Load and
 * Store build a Version, which reads, decodes and checks a file in one go, and then decide from
 * its good, absent and damaged states. Load falls back on the previous version when the current
 * one is not good. Store first copies a good current file over the previous one, or sets a damaged
 * one aside, and only then writes the new entries. Nothing read is remembered between calls, so
 * each call judges what is on the disk at that moment.
 */
#include "engine/platform/SaveFile.h"

#include <fmt/format.h>

#include <optional>

#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

/// 64-bit FNV-1a.
std::uint64_t Checksum(std::string_view bytes) {
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const unsigned char byte : bytes) hash = (hash ^ byte) * 0x100000001b3;
    return hash;
}

/// A file is this line and then its body, a JSON object of texts.
std::string HeaderFor(std::string_view body) {
    return fmt::format("save 1 {:016x}\n", Checksum(body));
}

std::string Encode(const SaveFile::Entries& entries) {
    Json object = Json::Object();
    for (const auto& [key, text] : entries) object.Set(key, text);
    const std::string body = object.ToText();
    return HeaderFor(body) + body;
}

std::optional<SaveFile::Entries> Decode(std::string_view bytes) {
    // Without a newline, find gives npos and npos + 1 wraps to 0, so the header is empty and fails
    // the comparison below.
    const std::string_view header = bytes.substr(0, bytes.find('\n') + 1);
    const std::string_view body = bytes.substr(header.size());
    // Rebuilding the whole line from the body tests the format number and the checksum at once, so
    // a truncated or altered body never reaches the parser.
    if (header != HeaderFor(body)) return {};

    const Json object = Json::Parse(body);
    if (!object.IsObject()) return {};
    SaveFile::Entries entries;
    for (const auto& [key, value] : object.Members()) entries[key] = value.AsText();
    return entries;
}

bool IsAbsent(const fs::path& path) {
    // The link itself is asked about, so a dangling link counts as present. So does a path whose
    // status fails for a reason other than not being found.
    std::error_code ignored;
    return fs::symlink_status(path, ignored).type() == fs::file_type::not_found;
}

/// Why the folder that holds `path` cannot be searched, or nothing when it can.
std::optional<std::string> FolderProblem(const fs::path& path) {
    std::error_code error;
    (void)fs::symlink_status(path, error);
    // A missing file or folder is no problem here: that is how a first start looks, and Load then
    // reports Absent.
    if (error != std::errc::permission_denied && error != std::errc::not_a_directory &&
        error != std::errc::too_many_symbolic_link_levels)
        return {};
    return error.message();
}

fs::path Previous(const fs::path& path) {
    return path.string() + ".previous";
}

/// One file as it lies on the disk.
struct Version {
    // The order of these members matters: they are initialised from top to bottom, `entries` from
    // `file` and `good` from `entries`.
    fs::path path;
    bool absent;
    Files::ReadResult file;
    std::optional<SaveFile::Entries> entries;
    bool good;

    Version(const fs::path& path, const SaveFile::Check& check)
        : path(path),
          absent(IsAbsent(path)),
          file(Files::Read(path)),
          entries(Decode(file.bytes)),
          good(entries && (!check || check(*entries))) {}

    bool Damaged() const { return !absent && !good; }

    /// Keeps a damaged file for whoever may want to mend it. One that cannot even be read is moved instead.
    Files::WriteResult SetAside() const {
        // Tries numbers from 1 until it meets a copy with the same bytes or a free name. Loading
        // the same damaged file repeatedly therefore leaves one copy, not one per start.
        for (int number = 1;; ++number) {
            const fs::path aside = fmt::format("{}.damaged-{}", path.string(), number);
            const Files::ReadResult earlier = Files::Read(aside);
            if (earlier.Ok() && file.Ok() && earlier.bytes == file.bytes) return {};
            if (std::error_code ignored; fs::exists(aside, ignored)) continue;

            Log::Error("{} is unreadable; keeping it as {}", path.string(), aside.filename().string());
            if (file.Ok()) return Files::Write(aside, file.bytes);
            std::error_code error;
            fs::rename(path, aside, error);
            return {error ? error.message() : ""};
        }
    }
};

}  // namespace

// Joining with an absolute path drops the data folder and uses that path as it is.
SaveFile::SaveFile(const fs::path& path, Check check) : path_(Paths::Data() / path), check_(std::move(check)) {}

SaveFile::Contents SaveFile::Load() const {
    using State = Contents::State;
    if (const auto problem = FolderProblem(path_)) {
        Log::Error("Cannot read the folder of {}: {}", path_.string(), *problem);
        return {State::Damaged, {}};
    }
    const Version current(path_, check_);
    if (current.good) return {State::Good, *current.entries};

    const Version previous(Previous(path_), check_);
    // Failing to keep a copy is only logged, as loading overwrites nothing.
    for (const Version* version : {&current, &previous}) {
        if (!version->Damaged()) continue;
        const Files::WriteResult kept = version->SetAside();
        if (!kept.Ok()) Log::Error("Could not keep a copy of {}: {}", version->path.string(), kept.error);
    }
    if (previous.good) {
        Log::Warning("Loaded the previous good version of {}", path_.string());
        return {State::Recovered, *previous.entries};
    }
    if (current.absent && previous.absent) return {};
    // The entries are there if the current file decoded but failed check_; otherwise they are
    // empty.
    return {State::Damaged, current.entries.value_or(Entries{})};
}

void SaveFile::KeepAsPrevious(const std::string& bytes) const {
    const Version previous(Previous(path_), check_);
    // A damaged previous version is copied aside, and one that cannot be replaced (a folder) is moved aside.
    if (previous.Damaged()) {
        if (const Files::WriteResult kept = previous.SetAside(); !kept.Ok())
            return Log::Warning("Going on without a previous version of {}: {}", path_.string(), kept.error);
    }
    if (const Files::WriteResult kept = Files::Write(previous.path, bytes); !kept.Ok())
        Log::Warning("Going on without a previous version of {}: {}", path_.string(), kept.error);
}

bool SaveFile::Store(const Entries& entries) const {
    const Version current(path_, check_);
    // The previous version is a comfort; the file itself is what must reach the disk.
    if (current.good) KeepAsPrevious(current.file.bytes);
    // A fresh result counts as Ok, so a good or absent file goes straight to the write. If setting
    // a damaged file aside fails, the write is skipped and the file stays as it was.
    Files::WriteResult result;
    if (current.Damaged()) result = current.SetAside();
    if (result.Ok()) result = Files::Write(path_, Encode(entries));
    if (!result.Ok()) Log::Error("Could not save {}: {}", path_.string(), result.error);
    return result.Ok();
}

}  // namespace engine
