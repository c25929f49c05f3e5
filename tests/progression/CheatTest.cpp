/*
 * Checks a cheat that pays only when the device's identifier is found in a list fetched from a web
 * server. The fixture sets up a known profile and a fixed identifier, and its helper serves a
 * list, applies a code and waits for the check to end. The tests then compare money and experience
 * with the seeded 1000 and 4100.
 */
#include "progression/codes/CheatTest.h"
#include "shell/profile/GameDataHandle.h"
#include "shell/profile/LevelManager.h"
#include "support/Play.h"
#include "support/Shell.h"
#include "support/WebServer.h"

using namespace engine;
using namespace KorvelStudios;
using test::WebServer;

namespace {

struct DeveloperCheat : testing::Test {
    DeveloperCheat() {
        test::SeedProfile(test::Profile("Ana", 1000, 4100));  // level 5
        test::StartGameIn(test::kEmptyLot);
        cheat = SceneObject::Create("cheat").Add<CheatTest>();
        cheat->deviceIdentifier = "dev-42";
    }

    // Each call serves its list under a new path, /list1, /list2 and so on, so an earlier answer
    // cannot be mistaken for this one. ApplyCheat returns before the list has come, hence the wait
    // until no check is running.
    void Apply(const std::string& code, const std::string& list) {
        const std::string path = "/list" + std::to_string(++lists) + "/id_weget.txt";
        cheat->deviceListUrl = server.Answer(path, {list});
        CheatTest::ApplyCheat(code);
        EXPECT_TRUE(test::PlayOnlineUntil([&] { return cheat->Checking() == 0; }));
    }

    WebServer server;
    Ref<CheatTest> cheat;
    int lists = 0;
};

}  // namespace

TEST_F(DeveloperCheat, AListedDeviceGetsEachGiftOnce) {
    Apply("pumwragl", "someone-else\ndev-42\nteam dev-42 spare\n");
    // 1000 seeded plus a gift of 100000. The identifier stands in two lines of the list, yet the
    // gift comes once.
    EXPECT_EQ(GameDataHandle::Money(), 101000);
    Apply("pumwragllv", "dev-42");
    EXPECT_EQ(GameDataHandle::XP(), 4100 + LevelManager::GetXpToNextLevel(15));
    EXPECT_EQ(LevelManager::GetXpToNextLevel(15), 50700);
}

TEST_F(DeveloperCheat, AnyOtherDeviceOrCodeGetsNothing) {
    using Case = std::pair<std::string, std::string>;
    // The explicit length of 13 keeps the zero byte and the text after it: 6 + 1 + 6 characters.
    // Without it the string would end at "dev-42" and the device would count as listed.
    for (const Case& check : {Case{"pumwragl", "someone-else\n"}, Case{"wrong", "dev-42\n"},
                              Case{"pumwragl", std::string("dev-42\0binary", 13)}})
        Apply(check.first, check.second);
    cheat->deviceIdentifier.clear();
    // An empty identifier is contained in every text, so a plain search would list every device.
    EXPECT_FALSE(CheatTest::Listed("a\nb\n", ""));
    EXPECT_TRUE(CheatTest::Listed("a\nxdev-42y\n", "dev-42"));
    // One check at the end covers the three refused codes above, since a single payout would
    // already move the balance.
    EXPECT_EQ(GameDataHandle::Money(), 1000);
}
