/*
 * Plays the garage screens the way a player meets them: it opens them, clicks buttons by their
 * label and compares the text on show, then looks at the saved data to see what a click changed.
 * Vehicles come from test entries written into VehicleDataManager, which the popup and the garage
 * read when they are opened, so a test writes its save first. Played time between steps lets
 * dialogs open and close. Two tests need no scene: the wording of bonuses, and the reading of
 * level rewards from text.
 */
#include "content/vehicles/Fleet.h"
#include "content/vehicles/VehicleDesign.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "player_vehicles/garage/AluguelDeVeiculosPopup.h"
#include "player_vehicles/garage/VehicleDataManager.h"
#include "player_vehicles/garage/VehicleGarage.h"
#include "player_vehicles/garage/VehicleGarageUI.h"
#include "player_vehicles/garage/VehicleInfoUI.h"
#include "player_vehicles/garage/VehicleManager.h"
#include "shell/Hooks.h"
#include "shell/flow/GameScene.h"
#include "shell/flow/GameState.h"
#include "shell/flow/SceneHandler.h"
#include "shell/profile/GameData.h"
#include "shell/profile/GameDataHandle.h"
#include "shell/ui/UIDialog.h"
#include "support/Fleet.h"
#include "support/Play.h"
#include "support/Shell.h"
#include "support/Ui.h"
#include "vehicle/body/VehicleController.h"

using namespace engine;
using namespace KorvelStudios;

namespace {

using Garage = test::OnAnEmptyLot;

// One car's panel as plain text. The defaulted ordering also brings the == that EXPECT_EQ needs,
// and the stream operator below lets a mismatch print as readable ratings.
struct Shown {
    std::string economy, speed, handling, cargo, bonus;
    auto operator<=>(const Shown&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Shown& shown) {
    return out << shown.economy << " " << shown.speed << " " << shown.handling << " " << shown.cargo << " ["
               << shown.bonus << "]";
}

/// The numbers beside each bar, and the text of the bonus icons that are shown, as a player reads them.
Shown Read(const VehicleInfoUI& info) {
    // Icons are read in a fixed order and each text gets a space after it, the last one too. That
    // is why an expected bonus ends in a space, as in "+25% ", and why a car with three icons on
    // show reads "+20% +20% +20% ".
    std::string bonus;
    for (const Ref<SceneObject>& icon :
         {info.food_bonus, info.delivery_obj_bonus, info.taxi_bonus, info.money_bonus, info.xp_bonus})
        if (icon && icon->ActiveSelf()) bonus += icon->GetInChildren<ui::Text>()->GetText() + " ";
    return {info.gasEconomic.note->GetText(), info.speed.note->GetText(), info.controls.note->GetText(),
            info.cargo.note->GetText(), bonus};
}

// Handling, for the Mico: 860 kg / 112 N·m / 10 + 0.16 for ABS + 0.18 for traction control - 0.5, and half of the rear
// tyres' grip of 1.1 × 1.36 above 0.8 on a scale of 1.5: 0.84.
TEST_F(Garage, TheInfoPanelRatesEveryCarOfTheFleetFromItsOwnMake) {
    // Keyed by design id and read with at(), which throws for an id that is not here: a design
    // added to the fleet needs a row of its own before this test can pass. The ratings are
    // compared as text, decimal comma included.
    const std::map<std::string, Shown> expected{
        {"pitanga", {"7,2", "4,6", "7,2", "5,0", ""}},
        {"mico", {"8,6", "3,9", "8,4", "2,0", "+25% "}},
        {"tatu", {"6,8", "4,4", "7,6", "10,0", "+20% "}},
        {"jatoba", {"6,4", "5,9", "5,8", "5,0", "+30% "}},
        {"capivara", {"5,0", "4,6", "6,7", "12,0", "+40% "}},
        {"sertao", {"4,5", "6,0", "5,4", "9,0", "+20% +20% +20% "}},
        {"carcara", {"4,0", "8,7", "4,5", "5,0", "+50% "}},
        {"anta", {"3,0", "4,7", "6,2", "15,0", ""}},
    };
    VehicleGarageUI::instance->Open();
    VehicleInfoUI& info = *VehicleGarageUI::instance->vehicleInfo;
    float x = 0.f;
    for (const content::VehicleDesign& design : content::FleetDesigns()) {
        // The place moves on before it is used, so the cars stand at x = 8, 16, 24 and so on, none
        // on top of another.
        SceneObject& car = test::ShowCar(test::GarageEntry({}, design.id), {x += 8.f, 0.f, 0.f});
        info.ShowVehicleInfo(*car.Get<Vantor::VehicleController>());
        EXPECT_EQ(Read(info), expected.at(design.id)) << design.id;
    }
}

TEST(VehicleInfo, TheBonusIsWrittenAsAShareOrAsAMultiple) {
    using Bonus = VehicleJob::VehicleBonusType;
    // Below 1 the label is a rounded percentage: 12.5 gives 12 and 13.5 gives 14, as rounding
    // halves to the even number does. From 1 on it is a multiple of the normal pay, one more than
    // the bonus: 1.5 reads X2,5.
    for (const auto& [multiplier, label] : std::vector<std::pair<float, std::string>>{
             {0.125f, "+12%"}, {0.135f, "+14%"}, {0.3f, "+30%"}, {1.f, "+ X2"}, {1.5f, "+ X2,5"}})
        EXPECT_EQ(VehicleInfoUI::BonusLabel(multiplier), label) << multiplier;
    // The sentence carries the same share or multiple as the label, without its plus sign.
    EXPECT_EQ(VehicleInfoUI::BonusMessage({Bonus::Taxi, 0.3f}), "Bônus de 30% de dinheiro em Taxi");
    EXPECT_EQ(VehicleInfoUI::BonusMessage({Bonus::Xp, 0.f}), "Bônus de 0% em ganhos de XP");
    EXPECT_EQ(VehicleInfoUI::BonusMessage({Bonus::EveryoneJob, 1.f}), "Bônus de X2 de dinheiro em todos os Trabalhos");
    // Without a kind of bonus there is no sentence, even though the multiplier is 0.5.
    EXPECT_EQ(VehicleInfoUI::BonusMessage({Bonus::None, 0.5f}), "");
}

TEST(LevelRewards, AFileThatCannotBeRightStopsStartUpNamingTheKey) {
    // The catalogue knows a single vehicle, "van", which is what makes "boat" an unknown uid
    // below.
    const KorvelStudios::VehicleDatabase catalogue{{{"Van", "van", 200, {}}}};
    const auto read = [&](std::string_view text) {
        // The name given to Parse is the one that the error text must start its place with.
        return content::ReadLevelRewards(DataFile::Parse(text, "level_rewards.json"), catalogue);
    };
    // A sound reward is read first, so the refusals below come from the one value each text gets
    // wrong and not from the shape of the file.
    EXPECT_EQ(read(R"({"rewards": [{"uid": "van", "level": 3, "adverts": 2}]})").vehicleRewards.at(0).countWatchADToGet,
              2);
    // Each text is paired with the key that the message must name: an unknown vehicle, a level
    // below 1, a negative count of adverts, and a list with nothing in it.
    for (const auto& [text, key] : std::vector<std::pair<std::string, std::string>>{
             {R"({"rewards": [{"uid": "boat", "level": 3}]})", "rewards[0].uid"},
             {R"({"rewards": [{"uid": "van", "level": 0}]})", "rewards[0].level"},
             {R"({"rewards": [{"uid": "van", "level": 2, "adverts": -1}]})", "rewards[0].adverts"},
             {R"({"rewards": []})", "rewards"}}) {
        try {
            read(text);
            // Reached when the bad text was accepted. An exception of another type is not caught
            // here and fails the test as well.
            ADD_FAILURE() << text;
        } catch (const DataError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr("level_rewards.json: " + key)) << text;
        }
    }
}

/// A rental that ran out, of the Jatobá, selected beside the starter.
struct RentalPopup : test::OnAnEmptyLot {
    RentalPopup() {
        // The saved state is complete before CheckAluguel runs at the end: the entry, the
        // selection and the money are what the popup has to work with.
        Json entry = test::GarageEntry({}, "jatoba");
        entry.Set("key_save", "rented");
        entry.Set("alg", true);
        // A moment long past, so the rental has run out on whatever day the test is run.
        entry.Set("algtm", "2020-01-01T10:00:00.0000000-03:00");
        // In place of the starter car that the game gave the empty garage.
        Json vehicles = VehicleDataManager::dataVehicles();
        for (const std::string& key : vehicles.Keys()) vehicles.Remove(key);
        VehicleDataManager::dataVehicles().Set("starter", test::GarageEntry());
        VehicleDataManager::dataVehicles().Set("rented", entry);
        VehicleDataManager::dataGarage().Set("selected", "rented");
        // Enough for one purchase at 52000 and not for two: 8000 is left after the first.
        GameDataHandle::SetMoney(60000);
        // Connected before the popup is opened, so no update from the popup is missed.
        ShellHooks::OnRentalUpdated.Connect(Scenes::Active(), [this] { ++updates; });
        popup().CheckAluguel();
        test::Play(0.5f);
    }
    static AluguelDeVeiculosPopup& popup() { return *AluguelDeVeiculosPopup::Instance; }

    // Updates heard since the fixture was built; the tests compare running totals, not the change
    // at each step.
    int updates = 0;
};

// The money leaves at the first click on "Comprar", before the message is answered: 60000 - 52000
// = 8000. Cancelling the message therefore gives nothing back and leaves the popup open behind it.
TEST_F(RentalPopup, ABuyOutIsPaidOnceEvenWhenItsMessageIsCancelled) {
    ASSERT_TRUE(popup().isShowing);
    EXPECT_TRUE(test::TextVisible("$ 52000"));
    test::Click("Comprar");
    ASSERT_TRUE(test::TextAppears("Veículo comprado!"));
    EXPECT_EQ(GameDataHandle::Money(), 8000);
    test::Play(0.5f);
    test::Click("Cancelar");
    test::Play(0.5f);
    EXPECT_TRUE(popup().isShowing);

    // The car is now owned: buying again, returning or extending only closes the popup.
    test::Click("Comprar");
    test::Play(1.f);
    EXPECT_FALSE(popup().isShowing);
    EXPECT_EQ(GameDataHandle::Money(), 8000);
    // One update for both clicks on "Comprar" together.
    EXPECT_EQ(updates, 1);
    // The popup is closed by now and has no buttons to click, so its handlers are called directly.
    // Each call brings one more update, 1 + 2 = 3, while the car, the count and the money stay as
    // they were.
    for (const auto choice : {&AluguelDeVeiculosPopup::Devolver, &AluguelDeVeiculosPopup::WatchAdProlongarAluguel}) {
        (popup().*choice)();
        test::Play(1.f);
    }
    EXPECT_EQ(updates, 3);
    EXPECT_FALSE(VehicleDataManager::dataVehicles()["rented"].Has("alg"));
    // Still the starter and the bought car: returning a car that is owned does not take it away.
    EXPECT_EQ(VehicleDataManager::vehicleCount(), 2);
    EXPECT_EQ(GameDataHandle::Money(), 8000);
}

// Returning takes two steps, the button and then a dialog to confirm it.
TEST_F(RentalPopup, ReturningRemovesTheCarAndSelectsTheFirst) {
    test::Click("Devolver");
    ASSERT_TRUE(test::TextAppears("Devolver Veículo"));
    test::Play(0.5f);
    test::Click("Confirmar");
    test::Play(1.f);
    EXPECT_FALSE(popup().isShowing);
    EXPECT_EQ(VehicleDataManager::vehicleCount(), 1);
    // The selection named the car that is gone, so it has to move to one that still exists.
    EXPECT_EQ(VehicleDataManager::dataGarage()["selected"].AsText(), "starter");
    EXPECT_EQ(updates, 1);
}

// No part of the game opens the garage from the city yet, but one that did would get no shop, and back to the city.
TEST_F(Garage, OpenedFromPlayItOffersNoShopAndLeadsBackToTheWorld) {
    ASSERT_TRUE(GameState::GameplayState());
    VehicleDataManager::dataVehicles().Set("starter", test::GarageEntry());
    SceneObject& scene = SceneObject::Create("Garage");
    auto& garage = scene.Add<VehicleGarage>();
    // Set before StartGarage, which brings the selected car into the garage.
    garage.spawnPoint = scene.transform();
    garage.StartGarage();
    test::Play(0.5f);
    VehicleGarageUI& screen = *VehicleGarageUI::instance;
    EXPECT_TRUE(screen.isOpen);
    EXPECT_TRUE(test::TextVisible("Pitanga"));
    EXPECT_FALSE(test::WidgetVisible("store"));

    // Exit goes back to the scene named here, so it is set first. No frame is played after Exit:
    // the flag is read while the load is still under way.
    GameScene::lastGameplayScene = test::kEmptyLot;
    screen.Exit();
    EXPECT_FALSE(screen.isOpen);
    EXPECT_TRUE(SceneHandler::loadingScene);
}

}  // namespace
