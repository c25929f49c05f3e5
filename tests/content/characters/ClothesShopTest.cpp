/*
 * Shops for clothes through the real menu and checks the figure on show, the money and the saved
 * profile. The fixture seeds a profile with a given sum, starts the game and opens the shop, so
 * each test begins at the shelves. Trying something on changes only the figure; buying takes the
 * money, and selecting records what is worn. Opening another shelf closes the current one and puts
 * back what was not confirmed, which several tests use to reach the saved look. The last test
 * needs no game and feeds catalogue texts to the checker.
 */
#include "characters/appearance/ClothesShop.h"
#include "characters/appearance/CustomizationScreens.h"
#include "content/characters/Wardrobe.h"
#include "engine/core/Scene.h"
#include "engine/data/DataFile.h"
#include "shell/menu/GameUI.h"
#include "shell/profile/DataLoader.h"
#include "shell/profile/GameData.h"
#include "shell/profile/GameMain.h"
#include "shell/ui/ColorPicker.h"
#include "support/Play.h"
#include "support/Shell.h"
#include "support/Ui.h"

using namespace engine;
using namespace KorvelStudios;

namespace {

struct ClothesShop : testing::Test {
    explicit ClothesShop(int money = 5000) {
        // The money goes into the profile before the game starts, so the shop opens with it.
        test::SeedProfile(test::Profile("Ana", money));
        test::StartGameIn("MainMenu");
        EXPECT_TRUE(test::TextAppears("Começar"));
        test::Click("Começar");
        test::Play(1.f);
        test::Click("Loja de roupas");
        test::Play(0.5f);
    }

    static Ref<CharacterCustomization> Shown() { return CharacterCustomizationUI::Instance->characterCustomization; }
    // An item the figure does not have counts as not worn.
    static bool Worn(const char* id) {
        const auto item = Shown()->GetItem(id);
        return item && item->itemObject->object().ActiveSelf();
    }
    // Reads the player data in memory. What was written to storage is read through DataLoader
    // instead.
    static Json Saved(const char* key) { return GameData::player["charactersdata"][key]; }
};

struct PoorClothesShop : ClothesShop {
    PoorClothesShop() : ClothesShop(100) {}
};

TEST_F(ClothesShop, AJacketIsBoughtOnceWornAndKeptByTheMenuAndTheCity) {
    test::Click("Camisas e jaquetas");
    EXPECT_TRUE(test::TextVisible("450"));
    // The shelf opens on the jacket at 450 and the next costs 900, so buying it leaves 5000 - 900
    // = 4100.
    test::Click("paging/next");
    EXPECT_TRUE(test::TextVisible("900"));
    test::Click("Comprar");
    EXPECT_EQ(GameMain::PlayerMoney(), 4100);
    EXPECT_TRUE(test::TextVisible("Selecionar"));
    test::Click("Selecionar");
    // Selecting once more must neither charge again nor take the jacket off.
    test::Click("Selecionar");
    EXPECT_EQ(GameMain::PlayerMoney(), 4100) << "paid once";
    EXPECT_TRUE(test::TextVisible("Selecionado"));
    EXPECT_EQ(Saved("masculino")["categories"]["superior"]["selectedItem"].AsText(), "jaqueta");

    // Trying a tank top on hides the jacket of the other shelf, which comes back when the shelf closes.
    test::Click("Camisetas");
    EXPECT_FALSE(Worn("jaqueta"));
    EXPECT_TRUE(Worn("regata"));
    test::Click("Chapéus");
    EXPECT_TRUE(Worn("jaqueta"));
    EXPECT_FALSE(Worn("regata"));

    // Going back leads to the menu, which shows a figure of its own. That figure must wear the
    // jacket too, so the look has to come from the saved data.
    GameUI::Instance->DoBackAction();
    test::Play(0.2f);
    const auto menu = Scenes::FindAll<PlayerCharacterMenuSpawner>().front();
    const auto look = menu->currentCharacter->GetInChildren<CharacterCustomization>();
    EXPECT_TRUE(look->GetItem("jaqueta")->itemObject->object().ActiveInHierarchy());
    // Read back from storage, which shows that the purchase was written out and not just held in
    // memory.
    EXPECT_TRUE(
        DataLoader::Read("player")["charactersdata"]["masculino"]["customitems"]["jaqueta"]["ispurchased"].AsBool());
}

TEST_F(ClothesShop, TheFirstOfTwoDressesHidesTopAndSkirtAcrossGenderSwitches) {
    test::Click("Gênero");
    test::Click("paging/next");
    // Confirms the woman, so later shelves sell to her and closing the gender screen no longer
    // switches back.
    test::Click("Selecionar");
    test::Click("Vestidos");
    test::Click("Comprar");
    test::Click("Selecionar");
    // Two steps forward go to the man and back to the woman. Doing this twice shows that
    // rebuilding the figure again and again does not lose the dress or bring back what it covers.
    for (int twice = 0; twice < 2; ++twice) {
        test::Click("Gênero");
        test::Click("paging/next");
        test::Click("paging/next");
    }
    // Opening another shelf closes the gender screen, so the checks see the saved look.
    test::Click("Cabelo");
    // Only the first dress was bought and selected. The second must stay hidden, and so must the
    // top and the skirt that the dress replaces.
    EXPECT_TRUE(Worn("vestido_verao"));
    EXPECT_FALSE(Worn("vestido_longo"));
    EXPECT_FALSE(Worn("camiseta"));
    EXPECT_FALSE(Worn("saia"));
}

TEST_F(ClothesShop, AnUnconfirmedGenderGoesBackAsTheScreenCloses) {
    test::Click("Gênero");
    test::Click("paging/next");
    // Paging switches the figure at once, as a preview. The stored flag stays false because
    // nothing was selected.
    EXPECT_EQ(Shown()->characterSaveKey, "feminino");
    test::Click("Pele");
    EXPECT_EQ(Shown()->characterSaveKey, "masculino");
    EXPECT_FALSE(GameData::player["female_character"].AsBool());
}

TEST_F(ClothesShop, TheEyesAreSeenCloseUpAndTheirColourMarksWhatIsWorn) {
    test::Click("Olhos");
    // Gives the camera time to finish moving in, since the field of view is compared exactly.
    test::Play(0.5f);
    const Ref<Camera> camera = CharacterCustomizationShopManager::Instance->cameraShop->m_Camera;
    EXPECT_EQ(camera->fieldOfView, 14.f);
    EXPECT_TRUE(test::TextVisible("Selecionado"));
    const auto eyes = CharacterCustomizationUI::Instance->CharacterCustomizationEyeUI;
    const Ref<ColorPicker> picker = eyes->colorPicker;
    ASSERT_TRUE(picker && picker->object().ActiveInHierarchy());
    const Color saved = eyes->customizationEye->selectedColor;
    EXPECT_TRUE(SameColor(picker->Color(), saved)) << "the picker opens at the saved colour";
    const Color blue = Color::Hex(0x2F6DB5);
    // A colour other than the saved one takes the mark "Selecionado" away, and setting the saved
    // one again brings it back without another selection.
    picker->SetColor(blue);
    EXPECT_TRUE(SameColor(eyes->CurrentColor(), blue));
    EXPECT_FALSE(test::TextVisible("Selecionado"));
    picker->SetColor(saved);
    EXPECT_TRUE(test::TextVisible("Selecionado"));

    test::Click("Cabelo");
    test::Play(0.5f);
    EXPECT_EQ(camera->fieldOfView, 30.f) << "back to the whole figure";
    EXPECT_FALSE(picker->object().ActiveSelf());
    // The eye screen is closed by now, so this change must not reach it. Its colour is still the
    // saved one.
    picker->SetColor(blue);
    EXPECT_TRUE(SameColor(eyes->CurrentColor(), saved)) << "a closed screen no longer listens to its picker";
    const auto hair = CharacterCustomizationUI::Instance->CharacterCustomizationHairUI;
    // The hair screen opens its picker at the hair's own saved colour, not at the blue set a
    // moment ago.
    EXPECT_TRUE(SameColor(hair->colorPicker->Color(), hair->customizationHair->selectedColor));
}

TEST_F(PoorClothesShop, AHairTooDearIsNotBoughtButItsColourIsKept) {
    test::Click("Cabelo");
    test::Click("paging/next");
    // The hair costs 150 and the player has 100, so the purchase has to fail.
    EXPECT_TRUE(test::TextVisible("150"));
    const Color auburn = Color::Hex(0x8A3B1E);
    // The colour is set while the hair on show is not owned. It is saved for hair as a whole, so
    // it stays although the purchase fails.
    CharacterCustomizationUI::Instance->CharacterCustomizationHairUI->OnSetColor(auburn);
    test::Click("Comprar");
    EXPECT_EQ(GameMain::PlayerMoney(), 100);
    const Json hair = Saved("masculino")["customitems"]["hairitem"];
    // The new style is not marked as bought, and the short hair worn before is still the selected
    // one.
    EXPECT_FALSE(hair["raspado"]["purchased"].AsBool());
    EXPECT_EQ(hair["selectedItem"].AsText(), "curto");
    EXPECT_NEAR(hair["color"]["r"].AsFloat(), auburn.r, 1e-6f);
}

TEST(Wardrobe, ABadCatalogueStopsWithWhatIsWrong) {
    // The only category in this catalogue is "superior", which the cases below rely on.
    const std::string categories = R"("categories": [{"id": "superior", "name": "Topo", "priority": 0}],)";
    const std::string characters = R"(
        "skinTones": [{"id": "t", "color": "#F1C9A5"}],
        "characters": {
            "masculino": {"height": 1.8, "build": 0.3, "hairColor": "#000000", "eyeColor": "#000000",
                          "defaults": [DEFAULTS], "hair": []},
            "feminino": {"height": 1.7, "build": 0.3, "hairColor": "#000000", "eyeColor": "#000000",
                         "defaults": [], "hair": []}}})";
    // Joins the parts into a whole catalogue. The eight letters of DEFAULTS are replaced by the
    // man's default items, and without a second argument his list is empty.
    const auto file = [&](std::string items, std::string defaults = "") {
        std::string tail = characters;
        tail.replace(tail.find("DEFAULTS"), 8, defaults);
        return "{" + categories + R"("items": [)" + items + "]," + tail;
    };
    const std::string tee = R"({"id": "camiseta", "name": "C", "category": "superior", "shape": "tee", "price": 150,
                                "skins": [{"id": "a", "color": "#FFFFFF"}]})";
    // Each case has one thing wrong and names the place that must be reported: an id used twice,
    // reported at the second entry; a category that is not declared; a negative price; and a skirt
    // for women among the man's defaults.
    const std::pair<std::string, std::string> cases[] = {
        {file(tee + "," + tee), "items[1].id"},
        {file(R"({"id": "x", "name": "X", "category": "chapeu", "shape": "cap", "price": 1,
                  "skins": [{"id": "a", "color": "#FFFFFF"}]})"),
         "items[0].category"},
        {file(R"({"id": "x", "name": "X", "category": "superior", "shape": "tee", "price": -5,
                  "skins": [{"id": "a", "color": "#FFFFFF"}]})"),
         "items[0].price"},
        {file(R"({"id": "saia", "name": "S", "category": "superior", "shape": "skirt", "price": 5,
                  "gender": "feminino", "skins": [{"id": "a", "color": "#FFFFFF"}]})",
              R"("saia")"),
         "masculino.defaults[0]"},
    };
    // A catalogue built the same way but without a mistake must pass, so the failures below come
    // from what each case changes.
    EXPECT_NO_THROW(content::CheckWardrobe(DataFile::Parse(file(tee, R"("camiseta")"), "wardrobe.json")));
    // The message only has to contain the place of the error; its other words are free to change.
    for (const auto& [text, key] : cases)
        EXPECT_THAT([&] { content::CheckWardrobe(DataFile::Parse(text, "wardrobe.json")); },
                    testing::ThrowsMessage<DataError>(testing::HasSubstr(key)));
}

}  // namespace
