#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"

namespace engine::Files {

struct ReadResult {
    std::string bytes;
    std::string error;  ///< empty on success

    bool Ok() const { return error.empty(); }
};

struct WriteResult {
    std::string error;  ///< empty on success

    bool Ok() const { return error.empty(); }
};

inline constexpr std::size_t kLargestFile = 256u << 20;

/// Only regular files of at most kLargestFile bytes.
ReadResult Read(const std::filesystem::path& path);
/// All or nothing: whatever fails, and whenever the power does, the file holds its old or its new bytes. Creates the
/// folders on the way.
[[nodiscard]] WriteResult Write(const std::filesystem::path& path, std::string_view bytes);

/// Removes what writes that were killed half-way left in `folder` and the folders inside it: our own temporary
/// files, of processes that are gone. Returns how many.
int RemoveStaleTemporaries(const std::filesystem::path& folder);

/// The same on a worker. `done` runs on the main thread unless the owner is gone.
void ReadAsync(Owner owner, std::filesystem::path path, std::function<void(ReadResult)> done);
void WriteAsync(Owner owner, std::filesystem::path path, std::string bytes, std::function<void(WriteResult)> done);

enum class WriteStep { CreateFolder, OpenTemporary, WriteBytes, SyncFile, CloseFile, Rename, SyncFolder };
/// Asked before every step of every Write; true makes that step fail as on a full disk.
void InjectWriteFailures(std::function<bool(const std::filesystem::path&, WriteStep)> fails);

}  // namespace engine::Files
