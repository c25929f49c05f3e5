/*
 * Checks that saved data survives failed writes, damage and blocked paths, and that preferences,
 * asynchronous file calls, temporary files and page opening keep their rules. The main save tests
 * store kOld and kNew through SaveFile, spoil the files behind its back with Overwrite or make
 * writes fail through Files::InjectWriteFailures, and load again. An injected hook stays in force
 * until an empty one replaces it, so tests clear it before the next write that must succeed.
 */
#include "engine/platform/SaveFile.h"

#include <fmt/format.h>
#include <unistd.h>

#include <fstream>

#include "engine/platform/Files.h"
#include "engine/platform/OpenUrl.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Preferences.h"
#include "support/Play.h"

using namespace engine;
using State = SaveFile::Contents::State;

namespace {

// Both entries change together, so a file that mixed old and new values would equal neither set.
const SaveFile::Entries kOld{{"player", "old"}, {"garage", "old"}};
const SaveFile::Entries kNew{{"player", "new"}, {"garage", "new"}};

std::string BytesOf(const std::string& name) {
    return Files::Read(Paths::Data() / name).bytes;
}

void Overwrite(const std::string& name, const std::string& bytes) {
    std::ofstream(Paths::Data() / name, std::ios::binary) << bytes;
}

}  // namespace

TEST(SaveFile, AFailureAtAnyStepLeavesTheOldOrTheNewState) {
    const SaveFile file("slot");
    EXPECT_EQ(file.Load().state, State::Absent);

    int failingStep = 0;
    // Each round fails one write step later than the last, until a Store finishes without reaching
    // failingStep. With 14 steps, rounds 0 to 13 fail, round 14 does not, and the last increment
    // leaves 15, the least that the count below accepts.
    for (bool failed = true; failed; ++failingStep) {
        ASSERT_TRUE(file.Store(kOld));
        int step = 0;
        std::filesystem::path failedPath;
        Files::InjectWriteFailures([&](const auto& path, Files::WriteStep) {
            if (step++ != failingStep) return false;
            failedPath = path;
            return true;
        });
        const bool stored = file.Store(kNew);
        // The hook holds references to this round's step and failedPath, so it has to go before
        // they do.
        Files::InjectWriteFailures({});
        failed = !failedPath.empty();

        // Keeping the previous version is a comfort: its failure must not hold the file itself back.
        EXPECT_EQ(stored, failedPath.filename() != "slot") << "a failure must be reported";
        const SaveFile::Contents contents = file.Load();
        EXPECT_EQ(contents.state, State::Good);
        // A Store that reports success must have left the new state; one that reports failure may
        // leave either, but never a mix.
        EXPECT_TRUE(contents.entries == kNew || (!stored && contents.entries == kOld)) << failingStep;
    }
    EXPECT_GT(failingStep, 14);
    EXPECT_TRUE(test::Logged("No space left on device"));
    EXPECT_TRUE(test::Logged("Going on without a previous version"));
    for (const auto& entry : std::filesystem::directory_iterator(Paths::Data())) {
        EXPECT_NE(entry.path().extension(), ".tmp");
    }
}

TEST(SaveFile, AnyDamageIsKeptAsideAndThePreviousVersionLoads) {
    const SaveFile file("slot");
    ASSERT_TRUE(file.Store(kOld) && file.Store(kNew));
    const std::string whole = BytesOf("slot");

    // A parser that recursed once per bracket would run out of stack here.
    std::vector<std::string> damages{std::string(300'000, '[')};
    // Stepping by 3 cuts the file at many lengths, the first being empty, and flips bits 0, 3, 6,
    // 1, 4 and so on, so that all eight bit positions take turns.
    for (std::size_t at = 0; at < whole.size(); at += 3) {
        damages.push_back(whole.substr(0, at));
        damages.emplace_back(whole)[at] ^= char(1 << at % 8);
    }
    for (const std::string& damaged : damages) {
        Overwrite("slot", damaged);
        const SaveFile::Contents contents = file.Load();
        EXPECT_EQ(contents.state, State::Recovered);
        EXPECT_EQ(contents.entries, kOld);
        EXPECT_EQ(BytesOf("slot.damaged-1"), damaged);
        // Removing the copy frees the number 1 for the next round.
        EXPECT_TRUE(std::filesystem::remove(Paths::Data() / "slot.damaged-1"));
    }
}

TEST(SaveFile, ADamagedFileNeverReplacesTheGoodVersionNorIsLost) {
    const SaveFile file("slot");
    ASSERT_TRUE(file.Store(kOld) && file.Store(kOld));
    Overwrite("slot", "first damage");

    // Only setting the damaged file aside fails. Store must then refuse, since going on would
    // overwrite the sole copy of the damaged bytes.
    Files::InjectWriteFailures([](const auto& path, Files::WriteStep) { return path.extension() == ".damaged-1"; });
    EXPECT_FALSE(file.Store(kNew));
    EXPECT_EQ(BytesOf("slot"), "first damage");
    Files::InjectWriteFailures({});

    ASSERT_TRUE(file.Store(kNew));
    Overwrite("slot", "second damage");
    // Old, not new: the store above put the damaged file aside rather than making it the previous
    // version, so the good kOld stayed there.
    EXPECT_EQ(file.Load().entries, kOld);
    EXPECT_EQ(BytesOf("slot.damaged-1"), "first damage");
    EXPECT_EQ(BytesOf("slot.damaged-2"), "second damage");
}

TEST(SaveFile, NoPreviousVersionStandsInTheWayOfTheFileItself) {
    namespace fs = std::filesystem;
    const auto folder = [](bool empty) {
        return [empty] {
            fs::create_directory(Paths::Data() / "slot.previous");
            if (!empty) Overwrite("slot.previous/inside", "a player's own file");
        };
    };
    const struct {
        const char* what;
        std::function<void()> obstruct;
        bool keptAside;
    } obstacles[] = {
        {"an empty folder", folder(true), true},
        {"a damaged copy", [] { Overwrite("slot.previous", "damaged"); }, true},
        {"a read-only copy",
         [] {
             // This copy is whole, so it gets replaced and not kept aside, although its
             // permissions forbid writing.
             fs::copy_file(Paths::Data() / "slot", Paths::Data() / "slot.previous");
             fs::permissions(Paths::Data() / "slot.previous", fs::perms::owner_read, fs::perm_options::replace);
         },
         false},
        {"a folder with a file in it", folder(false), true},
    };
    for (const auto& obstacle : obstacles) {
        fs::remove_all(Paths::Data());
        const SaveFile file("slot");
        ASSERT_TRUE(file.Store(kOld) && file.Store(kOld));
        fs::remove_all(Paths::Data() / "slot.previous");
        obstacle.obstruct();

        EXPECT_TRUE(file.Store(kNew)) << obstacle.what;
        EXPECT_EQ(file.Load().entries, kNew) << obstacle.what;
        EXPECT_EQ(SaveFile("slot.previous").Load().entries, kOld) << obstacle.what;
        EXPECT_EQ(fs::exists(Paths::Data() / "slot.previous.damaged-1"), obstacle.keptAside) << obstacle.what;
    }
    // Needs the filled folder to be the last obstacle, since each round begins by wiping the data
    // folder.
    EXPECT_EQ(Files::Read(Paths::Data() / "slot.previous.damaged-1/inside").bytes, "a player's own file");
    EXPECT_TRUE(test::Logged("slot.previous is unreadable; keeping it as slot.previous.damaged-1"));
}

TEST(SaveFile, AFolderThatCannotBeEnteredIsSaidToBeSo) {
    Overwrite("locked", "a file where the folder should be");
    EXPECT_EQ(SaveFile("locked/slot").Load().entries, SaveFile::Entries{});
    EXPECT_FALSE(SaveFile("locked/slot").Store(kNew));
    EXPECT_TRUE(test::Logged("Cannot read the folder of"));
    EXPECT_FALSE(test::Logged("unreadable"));
}

TEST(Files, StaleTemporariesOfOurOwnAreRemovedAtStartUp) {
    namespace fs = std::filesystem;
    // The parent process is alive while this test runs, so its temporary counts as in use. The
    // stale ids lie above 4194304, where Linux process ids end.
    const std::string living = fmt::format("profile.as.{}-0.tmp", getppid());
    const char* stale[] = {"profile.as.999999999-3.tmp", "account/cloud.999999998-0.tmp"};
    const char* kept[] = {"notes.tmp", "profile.as.x-1.tmp"};
    fs::create_directory(Paths::Data() / "account");
    for (const char* name : stale) Overwrite(name, "half");
    for (const char* name : kept) Overwrite(name, "mine");
    Overwrite(living, "being written");

    EXPECT_EQ(Files::RemoveStaleTemporaries(Paths::Data()), 2);
    for (const char* name : stale) EXPECT_FALSE(fs::exists(Paths::Data() / name)) << name;
    for (const char* name : kept) EXPECT_TRUE(fs::exists(Paths::Data() / name)) << name;
    EXPECT_TRUE(fs::exists(Paths::Data() / living));
}

TEST(Preferences, ReachTheDiskAtTheEndOfTheFrameAndKeepTheirTypes) {
    Preferences::SetInt("count", 1);
    Preferences::SetString("text", "1");
    Preferences::SetFloat("gone", 0.5f);
    Preferences::DeleteKey("gone");
    test::PlayFrames(1);
    Preferences::Reload();

    EXPECT_EQ(Preferences::GetInt("count"), 1);
    EXPECT_EQ(Preferences::GetString("text"), "1");
    // A string is not converted, even one that reads as a number, so the fallback comes back.
    EXPECT_EQ(Preferences::GetInt("text", -1), -1);
    EXPECT_FALSE(Preferences::HasKey("gone"));
}

TEST(Preferences, SurviveAFullDiskAndADamagedFile) {
    Files::InjectWriteFailures([](const auto&, Files::WriteStep) { return true; });
    Preferences::SetInt("count", 1);
    EXPECT_FALSE(Preferences::Save());
    Files::InjectWriteFailures({});
    Preferences::SetInt("other", 2);
    // The failed save kept count in memory, so this one writes both keys. The next save turns this
    // state into the previous version, which is why other is 2, not 3, after the damage.
    EXPECT_TRUE(Preferences::Save());
    Preferences::SetInt("other", 3);
    EXPECT_TRUE(Preferences::Save());

    Overwrite("preferences", "garbage");
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("count"), 1);
    EXPECT_EQ(Preferences::GetInt("other"), 2);
}

TEST(Files, AsynchronousCallsAnswerLaterAndReportErrors) {
    const Tracked owner;
    std::vector<std::string> answers;
    const auto note = [&](const Files::ReadResult& result) { answers.push_back(result.bytes + result.error); };
    const auto path = Paths::Data() / "new" / "file";
    Files::WriteAsync(owner, path, "bytes", [&](const Files::WriteResult&) {
        // Starts only once the write is done, so the file exists; the second read aims at its
        // folder to bring out an error.
        Files::ReadAsync(owner, path, note);
        Files::ReadAsync(owner, path.parent_path(), note);
    });
    EXPECT_TRUE(answers.empty());
    ASSERT_TRUE(test::PlayUntil([&] { return answers.size() == 2; }));
    EXPECT_THAT(answers, testing::ElementsAre("bytes", "Not a regular file"));
}

TEST(OpenUrl, OpensOnlyPages) {
    std::vector<std::string> opened;
    InterceptOpenUrl([&](const std::string& url) { opened.push_back(url); });
    EXPECT_FALSE(OpenUrl("--help"));
    EXPECT_FALSE(OpenUrl("ssh://host"));
    EXPECT_TRUE(OpenUrl(FileUrl("/a b/é#.html")));
    EXPECT_THAT(opened, testing::ElementsAre("file:///a%20b/%C3%A9%23.html"));
}
