/*
 * Tests speed radars at three levels: the stored records, the reading of their data file, and a
 * drive through a radar with its photo on the HUD. Records are kept per scene and key inside the
 * player's JSON, and a damaged part of it must not take its neighbours along. The fixture adds one
 * radar to the taxi street, and Pass sends the car through it at a chosen speed. What the HUD
 * shows depends on that speed, on the radar's three tiers and on the record stored before the
 * pass.
 */
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "jobs_world/radars/SpeedRadarData.h"
#include "jobs_world/radars/SpeedRadarMapUI.h"
#include "jobs_world/radars/SpeedRadarTrigger.h"
#include "jobs_world/radars/SpeedRadarUI.h"
#include "shell/Layers.h"
#include "shell/flow/GameScene.h"
#include "shell/profile/GameData.h"
#include "support/TaxiTown.h"
#include "vehicle/body/CarController.h"
#include "vehicle/player/PlayerController.h"

using namespace engine;
using namespace KorvelStudios;
using KorvelStudios::Triggers::SpeedRadarTrigger;
using namespace test;

namespace {

constexpr const char* kKey = "RADAR_0f8c2a4e-1b7d-4c3a-9e52-6d1f0b7a8c93";
constexpr float kRadarZ = 60.f;

TEST(SpeedRadarRecords, ADamagedLevelReadsAsMissingAndIsReplacedAloneOnTheNextWrite) {
    namespace Records = Triggers::SpeedRadarRecords;
    // `bausKept` tells whether the data beside the damage survives the write. A list under
    // "speed_radars" is replaced alone and "baus" stays, while a number under "world" leaves
    // nothing below it to keep.
    const struct {
        const char* stored;
        int record;
        bool bausKept;
    } cases[] = {
        {R"({"world": 3})", 0, false},
        {R"({"world": {"City": "x"}})", 0, false},
        {R"({"world": {"City": {"baus": {"a": 1}, "speed_radars": [1]}}})", 0, true},
        {R"({"world": {"City": {"baus": {"a": 1}, "speed_radars": {"RADAR_1": 90}}}})", 0, true},
        {R"({"world": {"City": {"baus": {"a": 1}, "speed_radars": {"RADAR_1": {"speed_record": 90}}}}})", 90, true},
    };
    for (const auto& c : cases) {
        GameData::player = Json::Parse(c.stored);
        EXPECT_EQ(Records::Read("City", "RADAR_1"), c.record) << c.stored;
        Records::Write("City", "RADAR_1", 120);
        // The write has to work after each kind of damage, creating the levels that are missing or
        // unusable.
        EXPECT_EQ(Records::Read("City", "RADAR_1"), 120) << c.stored;
        EXPECT_EQ(GameData::player["world"]["City"]["baus"]["a"].AsInt(), c.bausKept ? 1 : 0) << c.stored;
    }
    // The same key in another scene is another radar.
    EXPECT_EQ(Records::Read("Other", "RADAR_1"), 0);
    Records::Write("Other", "RADAR_1", 40);
    EXPECT_EQ(Records::Read("City", "RADAR_1"), 120);
}

TEST(SpeedRadarData, DuplicateKeysAndTiersThatDoNotRiseStopWithTheKeyAndWhatWasExpected) {
    const auto file = [](std::string radars) {
        return DataFile::Parse(R"({"radars": [)" + radars + "]}", "city/radars.json");
    };
    const auto radar = [](std::string key, std::string tiers) {
        return R"({"site": "Radar", "key": ")" + key + R"(", "tiers": )" + tiers + "}";
    };
    const auto spots = Triggers::ReadSpeedRadars(file(radar(kKey, "[60, 80, 100]")));
    // The valid file comes first. The cases below differ from it in one point each, so their
    // errors can be put down to that point.
    ASSERT_EQ(spots.size(), 1u);
    EXPECT_EQ(spots[0].key, kKey);
    EXPECT_EQ(spots[0].hardSpeed, 100);

    // The last two cases look at both halves of a key: one has the prefix without an identifier,
    // the other loses its first six characters, `RADAR_`, and keeps the identifier.
    const struct {
        std::string radars, where, expected;
    } cases[] = {
        {radar(kKey, "[60, 80, 100]") + "," + radar(kKey, "[70, 90, 110]"), "radars[1].key", "no other radar"},
        {radar(kKey, "[60, 60, 100]"), "radars[0].tiers", "rise"},
        {radar(kKey, "[100, 80, 60]"), "radars[0].tiers", "rise"},
        {radar(kKey, "[0, 80, 100]"), "radars[0].tiers", "above 0"},
        {radar(kKey, "[60, 80]"), "radars[0].tiers", "three speeds"},
        {radar("RADAR_1", "[60, 80, 100]"), "radars[0].key", "an identifier"},
        {radar(std::string(kKey).substr(6), "[60, 80, 100]"), "radars[0].key", "RADAR_"},
    };
    for (const auto& c : cases) {
        try {
            Triggers::ReadSpeedRadars(file(c.radars));
            // Reached only when the reader accepts the bad file. A proper error names the file,
            // the path to the field and what was expected there.
            ADD_FAILURE() << c.radars;
        } catch (const DataError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr("city/radars.json")) << c.radars;
            EXPECT_THAT(error.what(), testing::HasSubstr(c.where)) << error.what();
            EXPECT_THAT(error.what(), testing::HasSubstr(c.expected)) << error.what();
        }
    }
}

/// The taxi street with a radar of 60, 90 and 120 km/h across it.
struct SpeedRadar : TaxiTown {
    SpeedRadar() {
        // The copy of the town's builder is taken before `populate` is replaced, so the new
        // function calls the old one and not itself.
        populate = [town = populate] {
            town();
            SceneObject& radar = SceneObject::Create("radar");
            radar.transform().SetPosition({0.f, 0.f, kRadarZ});
            radar.SetLayer(Layers::kTriggers);
            // The box is 3 m deep, from z = 58.5 to 61.5, and is raised by half its height so that
            // it stands on the road.
            radar.Add<BoxCollider>(Vec3(12.f, 5.f, 3.f), kUp * 2.5f).SetTrigger(true);
            auto& trigger = radar.Add<SpeedRadarTrigger>();
            trigger.uniqueId = kKey;
            trigger.easySpeed = 60;
            trigger.mediumSpeed = 90;
            trigger.hardSpeed = 120;
        };
    }
    void SetUp() override { LoadAndGetIn(); }

    static SpeedRadarUI& Hud() { return *SpeedRadarUI::instance; }
    static int Stored() { return Triggers::SpeedRadarRecords::Read(GameScene::currentScene, kKey); }
    /// Through the radar at this speed, and on until the photo has played.
    static void Pass(float kmh, float wait = 1.f) {
        // Five metres before the radar's middle is outside the box, so the car enters it at speed
        // and hardly slows down on the way.
        PutCarAt({2.5f, 0.f, kRadarZ - 5.f});
        auto& car = *Vantor::PlayerController::Instance->Car();
        // Dividing by 3.6 turns km/h into m/s: 97 km/h is about 26.9 m/s.
        car.RB().SetVelocity(kForward * (kmh / 3.6f));
        Play(wait);
    }
    static int Stars() {
        int shown = 0;
        for (const auto& star : {Hud().i_easy, Hud().i_medium, Hud().i_hard})
            shown += star->transform().LocalScale().x > 0.99f ? 1 : 0;
        return shown;
    }
    static bool IndicatorUp() { return Hud().radarIndicator->AnchoredPosition().y > 0.f; }
};

TEST_F(SpeedRadar, APhotoGivesTheStarsReachedTheNextTierAndARecordOnlyWhenBeaten) {
    Pass(97.f, 0.3f);
    // The stored value is read early, while the photo is still playing. It may lie a little below
    // 97 because the car loses speed, but it must reach the 90 tier.
    const int measured = Stored();
    EXPECT_GE(measured, 90);
    EXPECT_LT(measured, 97);
    EXPECT_TRUE(Hud().recordText->object().ActiveSelf());
    Play(4.f);
    // A speed between 90 and 97 passes the tiers of 60 and 90, which gives two stars and leaves
    // 120 as the next goal.
    EXPECT_EQ(Stars(), 2);
    EXPECT_EQ(Hud().toGetNextLevel_Speed->GetText(), "120<size=25>Km/h</size>");
    // The next tier's star takes the gold star's gradient.
    EXPECT_EQ(Hud().toGetNextLevelImage->GetGradient(), Hud().i_hard->GetGradient());
    EXPECT_FALSE(IndicatorUp());

    // Lets the first photo finish, so that the stars counted later belong to the second pass.
    Play(5.f);
    // 70 km/h is above 60 and below 90, which gives one star. It is also below the stored record,
    // which must stay as it was.
    Pass(70.f, 0.3f);
    EXPECT_EQ(Stored(), measured);
    EXPECT_FALSE(Hud().recordText->object().ActiveSelf());
    Play(3.f);
    EXPECT_EQ(Stars(), 1);
    EXPECT_EQ(Hud().toGetNextLevel_Speed->GetText(), "90<size=25>Km/h</size>");
}

TEST_F(SpeedRadar, ASlowPassShowsOnlyTheIndicatorWhoseTiersGoWithTheRadar) {
    // The car is set down inside the trigger without speed: entering brings up the indicator, but
    // no photo is taken and no record is stored.
    PutCarAt({2.5f, 0.f, kRadarZ});
    EXPECT_TRUE(IndicatorUp());
    EXPECT_EQ(Stored(), 0);
    EXPECT_EQ(Hud().canvasBoxRadar->Alpha(), 0.f);

    Hud().ShowSpeedRadarInfo();
    ASSERT_TRUE(Hud().speedRadarInfoPanel->IsShown());
    EXPECT_EQ(Hud().speedRadarInfoPanel->hardSpeedText->GetText(), "120 Km/h");
    // Without a record the text stays empty instead of showing a 0.
    EXPECT_EQ(Hud().speedRadarInfoPanel->playerRecord->GetText(), "");

    // The HUD outlives the scene; a radar that goes away while the car stands in it counts as left.
    Destroy(Hud().current_Radar->object());
    Play(0.5f);
    EXPECT_FALSE(IndicatorUp());
    EXPECT_FALSE(Hud().speedRadarInfoPanel->IsShown());
    // With the radar gone there are no tiers to show, so asking for the panel again must leave it
    // closed.
    Hud().ShowSpeedRadarInfo();
    EXPECT_FALSE(Hud().speedRadarInfoPanel->IsShown());
}

}  // namespace
