#include "engine/platform/SaveFile.h"

#include <fstream>

#include "engine/platform/Files.h"
#include "engine/platform/OpenUrl.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Preferences.h"
#include "support/Play.h"

using namespace engine;
using State = SaveFile::Contents::State;

namespace {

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
    for (bool stored = false; !stored; ++failingStep) {
        ASSERT_TRUE(file.Store(kOld));
        int step = 0;
        Files::InjectWriteFailures([&](const auto&, Files::WriteStep) { return step++ == failingStep; });
        stored = file.Store(kNew);
        Files::InjectWriteFailures({});

        EXPECT_EQ(stored, step == failingStep) << "a failure must be reported";
        const SaveFile::Contents contents = file.Load();
        EXPECT_EQ(contents.state, State::Good);
        EXPECT_TRUE(contents.entries == kNew || (!stored && contents.entries == kOld)) << failingStep;
    }
    EXPECT_GT(failingStep, 14);
    EXPECT_TRUE(test::Logged("No space left on device"));
    for (const auto& entry : std::filesystem::directory_iterator(Paths::Data())) {
        EXPECT_NE(entry.path().extension(), ".tmp");
    }
}

TEST(SaveFile, AnyDamageIsKeptAsideAndThePreviousVersionLoads) {
    const SaveFile file("slot");
    ASSERT_TRUE(file.Store(kOld) && file.Store(kNew));
    const std::string whole = BytesOf("slot");

    std::vector<std::string> damages{std::string(300'000, '[')};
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
        EXPECT_TRUE(std::filesystem::remove(Paths::Data() / "slot.damaged-1"));
    }
}

TEST(SaveFile, ADamagedFileNeverReplacesTheGoodVersionNorIsLost) {
    const SaveFile file("slot");
    ASSERT_TRUE(file.Store(kOld) && file.Store(kOld));
    Overwrite("slot", "first damage");

    Files::InjectWriteFailures([](const auto& path, Files::WriteStep) { return path.extension() == ".damaged-1"; });
    EXPECT_FALSE(file.Store(kNew));
    EXPECT_EQ(BytesOf("slot"), "first damage");
    Files::InjectWriteFailures({});

    ASSERT_TRUE(file.Store(kNew));
    Overwrite("slot", "second damage");
    EXPECT_EQ(file.Load().entries, kOld);
    EXPECT_EQ(BytesOf("slot.damaged-1"), "first damage");
    EXPECT_EQ(BytesOf("slot.damaged-2"), "second damage");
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
    EXPECT_EQ(Preferences::GetInt("text", -1), -1);
    EXPECT_FALSE(Preferences::HasKey("gone"));
}

TEST(Preferences, SurviveAFullDiskAndADamagedFile) {
    Files::InjectWriteFailures([](const auto&, Files::WriteStep) { return true; });
    Preferences::SetInt("count", 1);
    EXPECT_FALSE(Preferences::Save());
    Files::InjectWriteFailures({});
    Preferences::SetInt("other", 2);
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
