/*
 * Plays through the workshop as a player would: enter with a given sum of money, choose parts or
 * paint, buy, install and go back. The clicks go to visible labels, and the results are compared
 * in three places, namely the screen, the car's stored data and the car itself. Waits between
 * clicks matter, because questions and screens take time to appear and to accept input. The last
 * test leaves the workshop out and checks a body kit on a car that stands on an empty lot.
 */
#include <filesystem>

#include "engine/core/Scene.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"
#include "engine/render/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "media_tools/files/TextureImporterUI.h"
#include "player_vehicles/customs/VehicleCustomsStore.h"
#include "player_vehicles/customs/VehicleWheelsManager.h"
#include "player_vehicles/workshop/BodykitObject.h"
#include "player_vehicles/workshop/PaintUI.h"
#include "player_vehicles/workshop/VehicleCustomsUI.h"
#include "shell/flow/GameScene.h"
#include "shell/flow/GameState.h"
#include "shell/menu/GameUI.h"
#include "shell/profile/GameData.h"
#include "shell/profile/GameDataHandle.h"
#include "shell/profile/GameMain.h"
#include "shell/ui/ColorPicker.h"
#include "support/Fleet.h"
#include "support/Play.h"
#include "support/Shell.h"
#include "support/Ui.h"
#include "vehicle/body/CarController.h"
#include "vehicle/body/Wheel.h"

using namespace engine;
using namespace KorvelStudios;
using namespace KorvelStudios::Vehicles::Customs;
using namespace test;

namespace {

/// The player drove into the workshop from a street.
struct Workshop : testing::Test {
    // The profile, the last street and the gameplay state are set before the game starts, because
    // the workshop reads them on the way in. With a car it waits for the store to be ready;
    // without one there is no store to wait for. A failed assertion ends this helper, not the
    // calling test.
    static void Enter(int money, bool withCar = true) {
        Json profile = Profile("Ana", money);
        if (withCar) profile["garage"]["vehicles"].Set("0", GarageEntry());
        SeedProfile(profile);
        GameScene::lastGameplayScene = kEmptyLot;
        GameState::SetGameplayState(true);
        StartGameIn(GameScene::vehicleCustomsScene);
        if (withCar) {
            ASSERT_TRUE(PlayUntil([] { return VehicleCustomsUI::HasStore(); }, 5.f));
        }
        Play(0.5f);
    }
    // Valid only while a store is open, since it goes through the current one.
    static VehicleCustomsManager& Car() { return *VehicleCustomsStore::current->target; }
    static Json Stored(const char* item) { return Car().data[item]; }
    static void Back() { GameUI::Instance->DoBackAction(); }
};

TEST_F(Workshop, ARimPaidWithAllThePlayerHasIsPaidOnceAndTheBackKeyWaitsForTheQuestion) {
    Enter(900);
    Click("Rodas");
    Click("rim/row/next");
    ASSERT_TRUE(TextVisible("$ 900"));
    Click("Comprar");
    ASSERT_TRUE(TextAppears("Confirmar compra do item?"));
    Back();
    // The back key must not close the screen behind an open question.
    Play(0.5f);
    EXPECT_TRUE(TextVisible("Estrela"));

    // Tapped twice: the second tap lands on the question that follows.
    Play(0.5f);
    // The spot is measured before the first tap, as the button may have changed by the second.
    // Both taps then land on the same point.
    const Vec2 confirm = WidgetRect("Confirmar").Center();
    Click(confirm);
    Click(confirm);
    ASSERT_TRUE(TextAppears("Instalar item?"));
    Play(0.5f);
    Click("Confirmar");
    ASSERT_TRUE(TextAppears("Instalado"));
    // The price took all 900, so a second payment would show up as a wrong balance.
    EXPECT_EQ(GameDataHandle::Money(), 0);
    EXPECT_EQ(Stored("wheels")["current_wheel"].AsInt(), 0);
    EXPECT_EQ(Car().wheels.vehicleWheels->currentWheel, 0);
}

TEST_F(Workshop, TheCarouselWrapsRoundAndSkipsWhatThisCarCannotHave) {
    Enter(0);
    Click("Peças");
    ASSERT_TRUE(TextAppears("Para-choque dianteiro"));
    // This car has no wide body kit, so that option is never offered between the exhaust and the steering wheel.
    Click("carousel/row/previous");
    EXPECT_TRUE(TextVisible("Volante"));
    Click("carousel/row/previous");
    EXPECT_TRUE(TextVisible("Escapamento"));
    Click("carousel/row/next");
    EXPECT_TRUE(TextVisible("Volante"));
    Click("carousel/row/next");
    EXPECT_TRUE(TextVisible("Para-choque dianteiro"));
    Back();
    Play(0.5f);
    EXPECT_TRUE(TextVisible("Oficina Tarvane"));
}

TEST_F(Workshop, LeavingDropsTheBackActionOfItsScreens) {
    Enter(100);
    ASSERT_TRUE(GameUI::OnBackButtonPress);
    Back();
    // The action is dropped at once on leaving, not when the next scene arrives; the check after
    // the load makes sure that nothing put it back.
    EXPECT_FALSE(GameUI::OnBackButtonPress);
    ASSERT_TRUE(PlayUntil([] { return GameScene::currentScene == kEmptyLot; }, 20.f));
    EXPECT_FALSE(GameUI::OnBackButtonPress);
}

TEST_F(Workshop, WithNoCarToWorkOnThePlayerIsTakenBackOut) {
    // A loaded garage always holds a car, so this one is emptied in play.
    SeedProfile(Profile("Ana", 100));
    GameScene::lastGameplayScene = kEmptyLot;
    GameState::SetGameplayState(true);
    StartGameIn(kEmptyLot);
    // This value refers to the live garage, so removing keys from it empties the garage itself.
    Json vehicles = GameData::garage["vehicles"];
    for (const std::string& key : vehicles.Keys()) vehicles.Remove(key);
    Scenes::Load(GameScene::vehicleCustomsScene);
    ASSERT_TRUE(PlayUntil([] { return Logged("Erro ao buscar itens no carro"); }, 20.f));
    ASSERT_TRUE(PlayUntil([] { return GameScene::currentScene == kEmptyLot; }, 20.f));
}

TEST_F(Workshop, AHeightIsPricedAndStoredWhereTheAxleIsHeading) {
    Enter(1000);
    Click("Suspensão");
    // The target height is taken, not the momentary one, which is still moving while the axle
    // eases.
    const float before = Car().suspensions.frontWheels.target_height_value;
    Click("steps/raise");
    // The axle eases for a second; the bar answers at once.
    EXPECT_TRUE(TextVisible("$ 300"));
    EXPECT_TRUE(WidgetVisible("buy"));
    Click("Comprar");
    ASSERT_TRUE(TextAppears("Confirmar compra do item?"));
    Play(0.5f);
    Click("Confirmar");
    // One step is 0.1, stored from the target and not from where the axle happened to be at the
    // moment of buying.
    EXPECT_NEAR(Stored("suspensions")["front_value"].AsFloat(), before + 0.1f, 1e-4f);
    EXPECT_EQ(GameDataHandle::Money(), 700);
    Play(0.5f);
    Click("steps/raise");
    // Height adjustment is paid for once: the second step is offered for installing without a
    // price, and the money stays at 700.
    EXPECT_FALSE(TextVisible("$ 300"));
    Click("Instalar");
    EXPECT_NEAR(Stored("suspensions")["front_value"].AsFloat(), before + 0.2f, 1e-4f);
    EXPECT_EQ(GameDataHandle::Money(), 700);
}

TEST_F(Workshop, TwoPartPaintOnFactoryRimsStillAsksToBeInstalled) {
    Enter(0);
    Click("Abrir");
    // The first option in the carousel is body paint; the next one leads to the rims.
    Click("carousel/row/next");
    Click("Abrir");
    ASSERT_TRUE(TextAppears("Uma cor"));
    Play(0.5f);
    Click("Duas partes");
    EXPECT_TRUE(WidgetVisible("install"));
    Click("Instalar");
    EXPECT_EQ(Stored("wheelsPaint")["paint_type"].AsInt(), 1);
    Back();
    Play(0.5f);
    // Going back puts the car on its stored paint, so the two-part type must have come through the
    // save.
    EXPECT_EQ(Car().wheelsPaint.paintType, 1);
}

TEST_F(Workshop, ThePickersValueSliderRunsFromBlackThroughTheColourToWhite) {
    Enter(0);
    Click("Abrir");
    Click("Abrir");
    ColorPicker& picker = *Scenes::FindAll<ColorPicker>().front();
    // The slider's lower half runs from black to the full colour. Hex 80 is about half of ff, so
    // the dark red sits at 0.25, and full red at 0.5.
    const std::pair<Color, float> positions[] = {
        {Color::Hex(0xff0000), 0.5f}, {kBlack, 0.f}, {kWhite, 0.5f}, {Color::Hex(0x800000), 0.25f}};
    for (const auto& [color, position] : positions) {
        picker.SetColor(color);
        EXPECT_NEAR(picker.ValueSlider->Value(), position, 0.01f) << color.ToHtmlRgb();
    }
    // White set this way goes to the upper end, while SetColor with the same white left the slider
    // at the middle.
    picker.SetColorWithoutNotify(kWhite);
    EXPECT_EQ(picker.ValueSlider->Value(), 1.f);

    // Grey has no colour to go towards white with.
    picker.SetColor(Color::Hex(0x1f6fe0));
    Click("grey");
    // The upper half leads from a colour to white, so with grey the slider is held at 0.5 and the
    // saturation stays 0.
    picker.ValueSlider->SetValue(0.8f);
    EXPECT_EQ(picker.ValueSlider->Value(), 0.5f);
    EXPECT_EQ(picker.Color().ToHsv().y, 0.f);
    EXPECT_TRUE(WidgetVisible("install"));

    picker.hexcodeInput->SetText("#zz12");
    picker.SetColor(std::string());
    EXPECT_EQ(picker.Color(), kClear);

    // Nothing was installed, so the car goes back to its stored paint.
    Back();
    Play(0.5f);
    // The preview colour must be gone from the material, which again matches the paint kept for
    // the car.
    EXPECT_EQ(MaterialOn(Car().object(), "Body").GetColor("_Color"), Car().BodyPaint.GetRGBA());
}

TEST_F(Workshop, ASkinGoesOnAtOnceAndWhatArrivesAfterThePaintScreenClosedIsDropped) {
    Enter(0);
    Click("Abrir");
    Click("Abrir");
    Click("Imagem");
    PaintUI& paint = *Scenes::FindAll<PaintUI>().front();
    const std::filesystem::path huge = Paths::Data() / "enorme.png";
    ASSERT_TRUE(Files::Write(huge, "x").Ok());
    // Resizing gives the file its length without writing the contents. 4.1 billion bytes is more
    // than a signed 32-bit number can hold.
    std::filesystem::resize_file(huge, 4'100'000'000);
    paint.ImportSkin(huge.string());
    EXPECT_TRUE(Logged("File is big"));
    EXPECT_TRUE(paint.currentTexturePath.empty());

    const std::string skin = Paths::Data() / "Grafite.png";
    ASSERT_TRUE(Image(16, 16, kWhite).SavePng(skin));
    paint.ImportSkin(skin);
    // The path is stored straight after the import, with no press on install; the texture itself
    // is loaded afterwards, hence the wait below.
    EXPECT_EQ(Stored("BodyPaint")["texture_path"].AsText(), skin);
    EXPECT_TRUE(TextVisible("Grafite"));
    EXPECT_TRUE(WidgetVisible("installed"));
    ASSERT_TRUE(PlayUntil([&] { return Car().BodyPaint.currentTexture != nullptr; }, 5.f));

    // The list closes alone under the back button; a choice handed back once the screen is gone changes nothing.
    Click("Importar imagem");
    TextureImporterUI& list = *TextureImporterUI::instance;
    ASSERT_TRUE(list.isOpen);
    Back();
    EXPECT_FALSE(list.isOpen);
    EXPECT_TRUE(paint.isOpen);
    Click("Importar imagem");
    // The callback is copied while the list is open, so it can still be called after both screens
    // have closed.
    const auto chosen = list.OnSelectTexture;
    Back();
    Back();
    EXPECT_FALSE(paint.isOpen);
    const std::string other = Paths::Data() / "Outra.png";
    // This image is 32 pixels wide and the first one 16, so the width at the end tells which of
    // them the car wears.
    ASSERT_TRUE(Image(32, 32, kBlack).SavePng(other));
    chosen(other);
    Play(0.5f);
    EXPECT_EQ(Stored("BodyPaint")["texture_path"].AsText(), skin);
    EXPECT_EQ(Car().BodyPaint.currentTexture->Width(), 16);
}

using Bodykit = OnAnEmptyLot;

TEST_F(Bodykit, AWideKitSetsTheWheelsOutExactlyWhileItShows) {
    SceneObject& car = ShowCar(GarageEntry(R"({"Carroceria": {"installed": "body_wide"}})", "jatoba"));
    const auto& wheels = car.Get<Vantor::CarController>()->Wheels;
    // The absolute value lets left and right wheels be compared alike, as they move out in
    // opposite directions.
    const auto out = [&](int wheel) { return std::abs(wheels[wheel]->WheelCollider().center.x); };
    EXPECT_NEAR(out(0), 0.04f, 1e-5f);
    EXPECT_NEAR(out(3), 0.05f, 1e-5f);

    EnablePart& set = PartOf(car, "Carroceria").Get<CustomsEnableObjects>()->part;
    // An index of -1 shows no kit, and the wheels must return to exactly 0 without a leftover
    // shift.
    set.SetEnable(-1);
    EXPECT_EQ(out(0), 0.f);
    EXPECT_EQ(out(3), 0.f);

    BodykitObject& kit = *PartOf(car, "body_wide").Get<BodykitObject>();
    // The offset is changed while the kit is hidden and is picked up when index 1 shows it again.
    // Its sign does not matter to the distance, so -0.06 gives 0.06.
    kit.offsetSideFront = -0.06f;
    set.SetEnable(1);
    EXPECT_NEAR(out(1), 0.06f, 1e-5f);
}

}  // namespace
