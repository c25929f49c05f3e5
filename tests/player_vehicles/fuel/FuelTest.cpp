/*
 * Checks how a tank empties on the road, how its stored level is read back, and how the station
 * sells or gives fuel. The tests run in a loaded town and press the same buttons as the player,
 * then compare the live tank, the garage entry and the money. The station changes the time scale
 * during a visit, so a scale of 1 serves as the sign that no visit is under way.
 */
#include "player_vehicles/fuel/FuelStationLocation.h"
#include "player_vehicles/fuel/FuelSystem.h"
#include "player_vehicles/garage/VehicleData.h"
#include "shell/profile/GameMain.h"
#include "support/TaxiTown.h"

using namespace engine;
using namespace KorvelStudios;
using namespace test;

namespace {

struct Fuel : TaxiTown {
    static FuelSystem& Tank() { return *Car().object().Get<FuelSystem>(); }
    // The returned value shares its node with the car's data, so a Set on it is what LoadData
    // reads next.
    static Json Entry() { return Car().object().Get<VehicleData>()->data; }

    static void PullIn(float litres, int money) {
        LoadAndGetIn();
        GameMain::SetPlayerMoney(money);
        PutCarAt(kPump);
        // A tank of 100 makes litres and percent the same number. Both values are set before the
        // click, so the station opens on them.
        Tank().maxFuel = 100.f;
        Tank().currentFuel = litres;
        Click("Abastecer");
    }
};

TEST_F(Fuel, BurnsWithTheEngineOnlyWhileThePlayerDrives) {
    Load(5.f);
    EXPECT_EQ(Tank().fuelPercentage(), 1.f);

    InputEvents::PressKey(Key::F);
    Play(1.f);
    const auto car = Ref(Car()).As<Vantor::CarController>();
    car->StartEngine();
    Play(4.f);
    Tank().economyLevel = 0.8f;
    const float before = Tank().currentFuel;
    Play(10.f);
    const float rpm = car->EngineRPM();
    // The expected use grows with engine speed and time: 1000 rpm held for 10 s takes 0.108 litres
    // at the economy level set above.
    EXPECT_NEAR(before - Tank().currentFuel, 0.0108f * rpm / 1000.f * 10.f, 0.002f);
    EXPECT_LT(Entry()["fuel_level"].AsFloat(), 1.f);
}

TEST_F(Fuel, ADamagedLevelReadsAsASoundOne) {
    Load();
    // Text falls back to a full tank, while numbers are clamped: 7 becomes 1 and -2 becomes 0.
    for (const auto& [stored, level] :
         {std::pair(Json("muito"), 1.f), {Json(7), 1.f}, {Json(-2), 0.f}, {Json(0.5f), 0.5f}}) {
        Entry().Set("fuel_level", stored);
        Tank().LoadData();
        EXPECT_EQ(Tank().fuelPercentage(), level) << stored.ToText();
    }
}

TEST_F(Fuel, ThePumpStopsWhereTheMoneyEnds) {
    PullIn(20.f, 52);
    Click("Encher o tanque");
    ASSERT_TRUE(TextAppears("Você não possuí dinheiro suficiente"));
    // The 52 in hand pays for about 10.5 litres on top of the 20, and the pump stops there by
    // itself.
    EXPECT_NEAR(Tank().currentFuel, 30.5f, 0.11f);
    Play(1.f);
    InputEvents::PressKey(Key::Escape);
    Play(1.f);
    Click("Sair e Pagar");
    EXPECT_EQ(GameMain::PlayerMoney(), 0);
    // 30.5 litres of 100 are stored as 0.305.
    EXPECT_NEAR(Entry()["fuel_level"].AsFloat(), 0.305f, 0.002f);
    EXPECT_EQ(Time::Scale(), 1.f);
}

TEST_F(Fuel, ABrokeAndStrandedPlayerGetsThreeTenthsOfATank) {
    PullIn(5.f, 12);
    Click("emergency");
    ASSERT_TRUE(TextAppears("Tome leve 30 Litros de graça"));
    Play(1.f);
    Click("confirm");
    Play(0.6f);
    // The gift fills up to 30 litres and is not added to the 5 already there, which would give 35.
    // The money is untouched.
    EXPECT_NEAR(Tank().currentFuel, 30.f, 0.05f);
    EXPECT_EQ(GameMain::PlayerMoney(), 12);

    Click("Abastecer");
    EXPECT_TRUE(TextVisible("30/100"));
    EXPECT_FALSE(WidgetVisible("emergency"));
}

TEST_F(Fuel, AWalkerWhoHasNotDrivenIsOfferedNothing) {
    Load();
    FuelStationLocation::mainFuelLocation->transform().SetPosition(kWalkerStart + kUp);
    Play(0.5f);
    EXPECT_FALSE(TextVisible("Abastecer"));
    // Called directly, past the missing button, the visit must still not begin.
    FuelStationLocation::EnterGasStation();
    EXPECT_EQ(Time::Scale(), 1.f);
}

}  // namespace
