/*
 * Plays the chests of a lot and the bonus for staying connected against a seeded profile, and
 * checks money, messages and saved data. Both tests seed the profile before they start the game,
 * then let time pass so that the components can act. Expected money is a difference from the
 * balance read beforehand, so the seeded sum doesn't matter.
 */
#include "engine/input/Vibration.h"
#include "jobs_world/chests/Bau.h"
#include "jobs_world/chests/BonusConnectionTime.h"
#include "places/triggers/DetectTrigger.h"
#include "shell/flow/GameScene.h"
#include "shell/flow/PauseGameManager.h"
#include "shell/profile/DataLoader.h"
#include "shell/profile/GameData.h"
#include "shell/profile/GameDataHandle.h"
#include "support/Play.h"
#include "support/Shell.h"
#include "support/Ui.h"

using namespace engine;
using namespace KorvelStudios;

namespace {

Bau& AddChest(SceneObject& parent, std::string id) {
    // The id is copied into the object's name here, because a later line moves it away.
    SceneObject& chest = parent.AddChild(id);
    auto& bau = chest.Add<Bau>();
    bau.uniqueId = std::move(id);
    bau.bauMesh = chest.AddChild("model");
    return bau;
}

}  // namespace

TEST(Chests, PayOnceKeepTheRadarsKeyAndStayFound) {
    test::SeedProfile();
    test::StartGameIn(test::kEmptyLot);
    // A damaged chest list reads as none found, and is replaced; the radars' key beside it stays.
    GameData::player.Set(
        "world", Json::Object({{GameScene::currentScene, Json::Object({{"baus", "broken"}, {"speed_radars", 7}})}}));
    SceneObject& parent = SceneObject::Create("BauParent");
    Bau& first = AddChest(parent, "bau_a");
    AddChest(parent, "bau_b");
    parent.Add<BauParent>();
    test::PlayFrames(2);
    EXPECT_EQ(BauParent::bauCount, 2);

    DetectTrigger& player = SceneObject::Create("player").Add<DetectTrigger>();
    const int money = GameDataHandle::Money(), rumbles = Vibration::Requests();
    first.OnEnterTrigger(player);
    // The second touch must add nothing: one find pays 250 and rumbles once.
    first.OnEnterTrigger(player);
    EXPECT_EQ(GameDataHandle::Money(), money + 250);
    EXPECT_EQ(Vibration::Requests(), rumbles + 1);
    EXPECT_FALSE(first.bauMesh->ActiveSelf());
    EXPECT_TRUE(test::TextAppears("1 de 2"));

    const Json scene = DataLoader::Read("player")["world"][GameScene::currentScene];
    EXPECT_EQ(scene["baus"]["bau_a"].AsInt(), 1);
    EXPECT_EQ(scene["speed_radars"].AsInt(), 7);

    // A chest that was found is hidden when the scene is built again.
    Bau& again = AddChest(SceneObject::Create("BauParent"), "bau_a");
    test::PlayFrames(2);
    EXPECT_TRUE(again.hasPicked);
    EXPECT_FALSE(again.bauMesh->ActiveSelf());
}

TEST(OnlineBonus, GrowsEverySevenMinutesOfPlayAndWaitsOutAPause) {
    test::SeedProfile();
    test::StartGameIn(test::kEmptyLot);
    SceneObject::Create("bonus").Add<BonusConnectionTime>();
    const int money = GameDataHandle::Money();
    test::Play(419.f, 0.25f);
    EXPECT_EQ(GameDataHandle::Money(), money);
    test::Play(2.f, 0.25f);
    EXPECT_EQ(GameDataHandle::Money(), money + 100);
    EXPECT_TRUE(test::TextVisible("[Bonus] Você recebeu +$100 por estar conectado"));

    // The wait runs on through the pause but the payment is held back: 421 + 500 seconds pass the
    // second mark at 840, and the 200 due there arrives only after the pause ends. Had the clock
    // stopped too, two more seconds would pay nothing.
    PauseGameManager::SetPlayerPaused(true);
    test::Play(500.f, 0.25f);
    EXPECT_EQ(GameDataHandle::Money(), money + 100);
    PauseGameManager::SetPlayerPaused(false);
    test::Play(2.f, 0.25f);
    EXPECT_EQ(GameDataHandle::Money(), money + 300);
}
