/*
 * Walks through the character choice of the main menu by clicking its captions, and compares the
 * figure on show with the character lists and the stored choice. The fixture seeds a profile and
 * starts the game in the menu before each test. The tests then cover leaving without confirming,
 * stored indexes that do not fit the list, and a scene change right after the menu loads.
 */
#include "characters/appearance/CharacterCustomization.h"
#include "characters/selection/CharacterSelectorScene.h"
#include "characters/selection/CharacterSelectorUI.h"
#include "characters/selection/CharactersData.h"
#include "characters/walker/GameplayCharacterSpawner.h"
#include "engine/core/Scene.h"
#include "engine/render/MeshRenderer.h"
#include "shell/profile/GameData.h"
#include "support/Play.h"
#include "support/Shell.h"
#include "support/Ui.h"

using namespace engine;
using namespace KorvelStudios;

namespace {

struct CharacterSelector : testing::Test {
    CharacterSelector() {
        // The profile comes before the start of the game, and the button is awaited before it is
        // clicked. The second of play lets the menu settle.
        test::SeedProfile();
        test::StartGameIn("MainMenu");
        EXPECT_TRUE(test::TextAppears("Começar"));
        test::Click("Começar");
        test::Play(1.f);
    }

    static std::string Shown() {
        const Ref<SceneObject> character = CharacterSelectorScene::instance->currentCharacter;
        return character ? character->Name() : "nobody";
    }
};

TEST_F(CharacterSelector, ACandidateIsDroppedUnlessItIsSelected) {
    const auto data = CharactersData::Instance();
    EXPECT_EQ(Shown(), data->maleCharcters.front().name);
    test::Click("Personagem");
    EXPECT_FALSE(test::TextVisible("Jogar"));
    EXPECT_TRUE(test::TextVisible("Selecionado"));

    // Paging wraps round: one step back from the first man shows the last. Going back without
    // selecting restores the first and stores no key.
    test::Click("paging/previous");
    EXPECT_EQ(Shown(), data->maleCharcters.back().name);
    test::Click("Voltar");
    EXPECT_EQ(Shown(), data->maleCharcters.front().name);
    EXPECT_FALSE(GameData::player.Has("selected_character"));

    test::Play(0.5f);
    test::Click("Personagem");
    // Next moves to index 1 and the change to women keeps that index, so the stored choice is the
    // woman at index 1.
    test::Click("paging/next");
    test::Click("Mulher");
    test::Click("Selecionar");
    EXPECT_TRUE(test::TextVisible("Selecionado"));
    EXPECT_EQ(CharacterChoice::Saved(), (CharacterChoice{true, 1}));

    // The walker is of the chosen gender, in the look of the clothes shop.
    const Ref<SceneObject> walker = GameplayCharacterSpawner::SpawnPlayerCharacter(kZero, kIdentity);
    EXPECT_EQ(walker->GetInChildren<CharacterCustomization>()->characterSaveKey, "feminino");
}

TEST_F(CharacterSelector, AStoredIndexOutsideTheListStillGivesSomeone) {
    const auto data = CharactersData::Instance();
    data->maleCharcters.resize(3);
    // With three men, -2 gives the first, 2 is used as it is, and 4 wraps round to 4 - 3 = 1.
    for (const auto [stored, used] : {std::pair(-2, 0), {2, 2}, {4, 1}}) {
        CharacterChoice{false, stored}.Store();
        EXPECT_EQ(data->GetPlayerSelectedCharacter().name, data->maleCharcters[used].name) << stored;
    }

    // An empty list yields a character that tests as false, and paging through it must leave the
    // stage empty instead of failing.
    data->maleCharcters.clear();
    EXPECT_FALSE(data->GetPlayerSelectedCharacter());
    test::Click("Personagem");
    test::Click("paging/next");
    EXPECT_EQ(Shown(), "nobody");
}

TEST_F(CharacterSelector, LeavingTheMenuAtOnceLeavesNobodyBehind) {
    // The menu gets only two frames before the next load. A figure that still arrived late would
    // show up as a skinned mesh during the second played in the empty lot.
    Scenes::Load("MainMenu");
    test::PlayFrames(2);
    Scenes::Load(test::kEmptyLot);
    test::Play(1.f);
    EXPECT_FALSE(Scenes::Find<SkinnedMeshRenderer>());
}

}  // namespace
