/*
 * Reads whole regular files into memory and replaces files in one step, using POSIX descriptors. A
 * write fills a temporary beside the target, syncs it, renames it over the target and syncs the
 * folder; the first step to fail stops the rest and leaves its reason in errno. The asynchronous
 * forms run the same functions on a worker and pass the result on through a shared pointer.
 * Temporary names carry the process id, by which the clean-up tells leftovers from files still
 * being written.
 */
#include "engine/platform/Files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <regex>
#include <system_error>

#include "engine/core/Workers.h"

namespace engine::Files {

namespace {

namespace fs = std::filesystem;

std::function<bool(const fs::path&, WriteStep)> injectedFailures;

// Call it straight after the failure, since the next system call may overwrite errno.
std::string LastError() {
    return std::generic_category().message(errno);
}

// Owns one POSIX descriptor, with -1 for none. Copying is deleted because two owners would close
// the same number twice.
class Descriptor {
public:
    Descriptor() = default;
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() { Close(); }

    // Open once per object: a number already held would be overwritten, not closed. O_CLOEXEC
    // keeps programs started later from inheriting the descriptor.
    bool Open(const fs::path& path, int flags) { return (number_ = open(path.c_str(), flags | O_CLOEXEC, 0644)) >= 0; }
    // The number is given up before the result is known, so the destructor does not close it again
    // even when this close fails. Having nothing open counts as success.
    bool Close() { return number_ < 0 || close(std::exchange(number_, -1)) == 0; }
    bool Sync() const { return fsync(number_) == 0; }
    int Number() const { return number_; }

    // A write may take fewer bytes than offered, so the loop drops what was taken and offers the
    // rest. An interrupted call is simply repeated.
    bool WriteAll(std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t written = write(number_, bytes.data(), bytes.size());
            if (written < 0 && errno != EINTR) return false;
            if (written > 0) bytes.remove_prefix(written);
        }
        return true;
    }

private:
    int number_ = -1;
};

bool CreateFolder(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    // Puts the library's error where the system calls leave theirs, so that Write reports every
    // step through LastError.
    errno = error.value();
    return !error;
}

/// Unique, so that two writers of one file never share a temporary.
fs::path TemporaryFor(const fs::path& path) {
    // Atomic because writes may run on several workers at once. The first temporary of process
    // 4211 for "save" is "save.4211-0.tmp", in the same folder as its target, as rename cannot
    // cross file systems.
    static std::atomic<unsigned> counter;
    return fmt::format("{}.{}-{}.tmp", path.string(), getpid(), counter++);
}

}  // namespace

ReadResult Read(const fs::path& path) {
    Descriptor file;
    struct stat facts {};
    // Without O_NONBLOCK, opening a pipe would wait for a writer.
    if (!file.Open(path, O_RDONLY | O_NONBLOCK) || fstat(file.Number(), &facts) != 0) return {.error = LastError()};
    if (!S_ISREG(facts.st_mode)) return {.error = "Not a regular file"};
    if (std::size_t(facts.st_size) > kLargestFile) return {.error = "File too large"};

    // The size is a snapshot. If the file shrinks meanwhile, read returns 0 early and the resize
    // below cuts off the unfilled tail; bytes added after the snapshot are not read.
    std::string bytes(facts.st_size, '\0');
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const ssize_t count = read(file.Number(), bytes.data() + filled, bytes.size() - filled);
        if (count < 0 && errno != EINTR) return {.error = LastError()};
        if (count == 0) break;
        if (count > 0) filled += count;
    }
    bytes.resize(filled);
    return {.bytes = std::move(bytes)};
}

WriteResult Write(const fs::path& path, std::string_view bytes) {
    const fs::path folder = path.has_parent_path() ? path.parent_path() : ".";
    const fs::path temporary = TemporaryFor(path);
    // An injected failure sets errno as a full disk would, so it takes the same way out as a real
    // one.
    const auto may = [&](WriteStep step) {
        if (!injectedFailures || !injectedFailures(path, step)) return true;
        errno = ENOSPC;
        return false;
    };

    Descriptor file, directory;
    // Once `ok` is false the later steps are skipped, which leaves errno as the first failure set
    // it.
    bool ok = may(WriteStep::CreateFolder) && CreateFolder(folder);
    ok = ok && may(WriteStep::OpenTemporary) && file.Open(temporary, O_WRONLY | O_CREAT | O_TRUNC);
    ok = ok && may(WriteStep::WriteBytes) && file.WriteAll(bytes);
    // The bytes must be on the disk before the rename. Otherwise a power cut could leave the new
    // name pointing at an empty or partial file.
    ok = ok && may(WriteStep::SyncFile) && file.Sync();
    ok = ok && may(WriteStep::CloseFile) && file.Close();
    ok = ok && may(WriteStep::Rename) && rename(temporary.c_str(), path.c_str()) == 0;
    // The rename is a change to the folder, so it needs a sync of the folder to last. A failure
    // here comes after the swap: the caller gets an error although the file already holds its new
    // bytes.
    ok = ok && may(WriteStep::SyncFolder) && directory.Open(folder, O_RDONLY | O_DIRECTORY) && directory.Sync();
    if (ok) return {};

    // The reason is taken before unlink, which may change errno. After a completed rename there is
    // no temporary left, and unlink has nothing to remove.
    WriteResult failure{LastError()};
    unlink(temporary.c_str());
    return failure;
}

int RemoveStaleTemporaries(const fs::path& folder) {
    // "<name>.<process>-<count>.tmp", as TemporaryFor names them.
    static const std::regex kOurs(R"(.+\.([0-9]{1,9})-[0-9]+\.tmp)");
    int removed = 0;
    std::error_code error;
    for (auto entry = fs::recursive_directory_iterator(folder, fs::directory_options::skip_permission_denied, error);
         !error && entry != fs::recursive_directory_iterator(); entry.increment(error)) {
        std::smatch match;
        const std::string name = entry->path().filename().string();
        if (!entry->is_regular_file(error) || !std::regex_match(name, match, kOurs)) continue;
        // At most nine digits match, so the number fits: "save.4211-0.tmp" gives 4211. Signal 0
        // below sends nothing and just tests for the process. Files with our own id are removed
        // too, so call this while the process has no write under way in the folder.
        const pid_t writer = pid_t(std::stol(match[1].str()));
        // Another copy of the game may be writing the same folder at this moment.
        if (writer != getpid() && kill(writer, 0) == 0) continue;
        if (fs::remove(entry->path(), error)) ++removed;
    }
    return removed;
}

void ReadAsync(Owner owner, fs::path path, std::function<void(ReadResult)> done) {
    // Both functions share the result: the worker fills it, then `done` receives it by move. The
    // path is moved into the worker's function, so nothing of the caller's has to outlive this
    // call.
    auto result = std::make_shared<ReadResult>();
    Workers::Post(
        owner, [result, path = std::move(path)] { *result = Read(path); },
        [result, done = std::move(done)] { done(std::move(*result)); });
}

void WriteAsync(Owner owner, fs::path path, std::string bytes, std::function<void(WriteResult)> done) {
    auto result = std::make_shared<WriteResult>();
    Workers::Post(
        owner, [result, path = std::move(path), bytes = std::move(bytes)] { *result = Write(path, bytes); },
        [result, done = std::move(done)] { done(std::move(*result)); });
}

void InjectWriteFailures(std::function<bool(const fs::path&, WriteStep)> fails) {
    // Write reads this without a lock on whichever thread it runs, so change it while no write is
    // under way. An empty function ends the injection.
    injectedFailures = std::move(fails);
}

}  // namespace engine::Files
