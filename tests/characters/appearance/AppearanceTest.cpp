/*
 * Builds avatars from one-triangle meshes and checks which body parts clothes cover, how skinned
 * meshes are merged by material, and how a look is read from and written to the profile. The
 * avatar tests share the static GameData::player: the fixture fills it, the components read it
 * while frames play, and the assertions read the JSON back. A test that needs other saved data
 * therefore puts it there before its first frame. The last tests cover merges that outlive their
 * avatar and the timed turns of a turntable.
 */
#include "characters/appearance/AvatarUtilities.h"
#include "characters/appearance/CharacterCustomization.h"
#include "characters/appearance/ClothesShop.h"
#include "engine/core/Scene.h"
#include "shell/flow/GameState.h"
#include "shell/profile/GameData.h"
#include "shell/profile/GameDataHandle.h"
#include "support/Play.h"

using namespace engine;
using namespace KorvelStudios;
using Utility::AvatarUtilities;

namespace {

// A mesh bound to one bone, with its corner at the given point. It has no normals, so normals
// found after a merge were made there.
MeshPtr Triangle(Vec3 at, std::vector<Mesh::BlendShape> shapes = {}) {
    auto mesh = std::make_shared<Mesh>();
    mesh->positions = {at, at + kRight, at + kUp};
    mesh->uvs = {Vec2(0.f), Vec2(1.f, 0.f), Vec2(0.f, 1.f)};
    mesh->influences.resize(3);
    mesh->indices = {0, 1, 2};
    mesh->blendShapes = std::move(shapes);
    mesh->bindPoses = {Mat4(1.f)};
    return mesh;
}

/// Two triangles, one drawn with each of two materials.
MeshPtr TwoParts() {
    MeshPtr mesh = Triangle(kZero);
    mesh->positions.insert(mesh->positions.end(), {kForward, kForward + kRight, kForward + kUp});
    mesh->uvs.resize(6);
    mesh->influences.resize(6);
    mesh->indices.insert(mesh->indices.end(), {3, 4, 5});
    // Each pair is a first index and an index count: {3, 3} covers indices 3 to 5, the second
    // triangle.
    mesh->subMeshes = {{0, 3}, {3, 3}};
    return mesh;
}

// ---- Body parts ----

struct Cover : ICharacterBodyPartHider {
    CharacterBodyPartHider parts;
    CharacterBodyPartHider GetPartHider() const override { return parts; }
};

TEST(BodyParts, APartShowsUntilSomethingWornCoversItAndThePelvisNever) {
    auto& manager = SceneObject::Create("Body").Add<CharacterBodyPartsManager>();
    const auto part = [&](const char* name) {
        return Ref<SkinnedMeshRenderer>(
            manager.object().AddChild(name).Add<SkinnedMeshRenderer>(Triangle(kZero), nullptr));
    };
    manager.Torso = part("Torso");
    manager.Legs = part("Legs");
    manager.Pelvis = part("Pelvis");  // the others stay empty, and are skipped
    const auto shown = [](const Ref<SkinnedMeshRenderer>& renderer) { return renderer->object().ActiveSelf(); };

    manager.UpdateParts();
    EXPECT_TRUE(shown(manager.Torso));
    EXPECT_TRUE(shown(manager.Legs));
    // The pelvis is hidden before anything is worn, and again at the end when the shorts over it
    // are gone, so it does not follow the hiders as the torso does.
    EXPECT_FALSE(shown(manager.Pelvis));

    Cover shirt, jacket, shorts;
    shirt.parts.Torso = jacket.parts.Torso = true;
    shorts.parts.Pelvis = true;
    manager.RegisterHider(shirt);
    // Registering the same hider again must not add an entry. With two of them, the single
    // unregister below would leave the shirt behind, still covering the torso.
    manager.RegisterHider(shirt);
    manager.RegisterHider(jacket);
    EXPECT_EQ(manager.PartHiders.size(), 2u);
    manager.UnregisterHider(shirt);
    EXPECT_FALSE(shown(manager.Torso)) << "the jacket still covers it";
    manager.UnregisterHider(jacket);
    manager.UnregisterHider(jacket);  // not there: only refreshes
    EXPECT_TRUE(shown(manager.Torso));
    manager.RegisterHider(shorts);
    manager.UnregisterHider(shorts);
    EXPECT_FALSE(shown(manager.Pelvis));
}

// ---- Merging ----

struct Merge : testing::Test {
    MaterialPtr red = Material::Lit(Color::Hex(0xff0000)), blue = Material::Lit(Color::Hex(0x0000ff));
    SkinnedMeshRenderer& target = SceneObject::Create("Merged").Add<SkinnedMeshRenderer>();
    std::vector<Ref<Transform>> bones{SceneObject::Create("Hips").transform()};

    void Combine(const std::vector<AvatarUtilities::SkinnedMeshData>& records) {
        // The one bone is both the root and the whole bone list, which matches the single bind
        // pose of the test meshes.
        AvatarUtilities::Combine(target, bones.front(), bones, records);
    }
    std::vector<std::uint32_t> SubMesh(int index) const {
        // A missing group makes at() throw, which fails the test instead of reading past the end.
        const Mesh::SubMesh part = target.mesh->subMeshes.at(std::size_t(index));
        return {target.mesh->indices.begin() + part.firstIndex,
                target.mesh->indices.begin() + part.firstIndex + part.indexCount};
    }
};

TEST_F(Merge, GroupsByMaterialInTheOrderMaterialsFirstAppear) {
    Combine({{Triangle(kZero), {red}}, {Triangle(kUp), {blue}}, {Triangle(kDown), {red}}});
    ASSERT_EQ(target.materials, (std::vector<MaterialPtr>{red, blue}));
    ASSERT_EQ(target.mesh->subMeshes.size(), 2u);
    // The third mesh's vertices follow the first's, so its indices are shifted by three.
    EXPECT_EQ(SubMesh(0), (std::vector<std::uint32_t>{0, 1, 2, 3, 4, 5}));
    // Blue is second in the input, but vertices are laid out group by group, so it comes after
    // both red meshes.
    EXPECT_EQ(SubMesh(1), (std::vector<std::uint32_t>{6, 7, 8}));
    EXPECT_TRUE(test::Near(target.mesh->positions[3], kZero + kDown));
    EXPECT_EQ(target.mesh->positions.size(), target.mesh->normals.size()) << "normals are made again";
    EXPECT_EQ(target.bones, bones);
    EXPECT_EQ(target.rootBone, bones.front());
}

TEST_F(Merge, AMeshWithTwoMaterialsGivesItsVerticesOnceAndAPartToEachGroup) {
    Combine({{TwoParts(), {red, blue}}, {Triangle(kUp), {blue}}});
    // Six vertices and three make nine. Copying the first mesh once for each of its two materials
    // would give fifteen.
    EXPECT_EQ(target.mesh->positions.size(), 9u);
    EXPECT_EQ(SubMesh(0), (std::vector<std::uint32_t>{0, 1, 2}));
    // The blue group joins indices 3 to 5 of the first mesh with 0 to 2 of the second, which are
    // shifted by six to 6 to 8.
    EXPECT_EQ(SubMesh(1), (std::vector<std::uint32_t>{3, 4, 5, 6, 7, 8}));
}

TEST_F(Merge, ABlendShapeOfOneMeshMovesOnlyItsVertices) {
    const Vec3 lift = kUp * 0.1f;
    // The frame at 0.5 moves by a full kUp and the last one by a tenth of it, so a merge that took
    // the wrong frame would show.
    const Mesh::BlendShape smile{"smile", {{0.5f, {kUp, kUp, kUp}}, {1.f, {lift, lift, lift}}}};
    Combine({{Triangle(kZero), {red}}, {Triangle(kUp, {smile}), {blue}}, {Triangle(kDown), {red}}});
    ASSERT_EQ(target.mesh->blendShapes.size(), 1u);
    const Mesh::BlendShape& merged = target.mesh->blendShapes.front();
    ASSERT_EQ(merged.frames.size(), 2u);
    EXPECT_EQ(merged.frames[0].weight, 0.f);
    // A frame without movement is put at weight 0. Both frames hold a delta for each of the nine
    // merged vertices, not just for the three that the shape came with.
    EXPECT_EQ(merged.frames[0].deltaVertices, std::vector<Vec3>(9, kZero));
    EXPECT_EQ(merged.frames[1].weight, 1.f);
    // The vertices went in red first (the first and third mesh), then blue; the last frame of the shape is taken.
    const std::vector<Vec3> expected{kZero, kZero, kZero, kZero, kZero, kZero, lift, lift, lift};
    EXPECT_EQ(merged.frames[1].deltaVertices, expected);
    EXPECT_EQ(merged.frames[1].deltaNormals.size(), 9u);
}

TEST_F(Merge, NothingToMergeLeavesTheRendererAlone) {
    Combine({});
    // Even an empty mesh would be wrong here: the target must keep what it had, which is null.
    EXPECT_EQ(target.mesh, nullptr);
}

// ---- The look ----

ItemCategory Category(std::string id, int priority = 0, std::vector<ItemCategory> disables = {}) {
    return std::make_shared<CharacterCustomiationItemCategorySO>(
        CharacterCustomiationItemCategorySO{id, id, priority, true, std::move(disables)});
}

/// A small avatar: tops, bottoms and dresses, two hairs, two skin tones and the eyes.
struct Avatar : testing::Test {
    ItemCategory tops = Category("superior"), bottoms = Category("inferior");
    // Has to stay below tops and bottoms, because members are initialized in the order of their
    // declaration and this one copies both pointers. They are the categories that a worn dress
    // overrides.
    ItemCategory dresses = Category("vestido", 10, {tops, bottoms});
    MaterialPtr head = std::make_shared<Material>(), body = std::make_shared<Material>();
    MaterialPtr eyes = std::make_shared<Material>(), hairColor = std::make_shared<Material>();
    TexturePtr light = std::make_shared<Texture>(Image(1, 1, kWhite)),
               dark = std::make_shared<Texture>(Image(1, 1, kBlack));
    SceneObject& root = SceneObject::Create("Avatar");
    CharacterCustomization& look = root.Add<CharacterCustomization>();

    Avatar() {
        // Has to be there before the first frame, when the components load. A test that wants a
        // different profile replaces it before it plays.
        GameData::player = Json::Object({{"name", "Ana"}, {"money", 1000}});
        look.characterSaveKey = "feminino";
        look.bodyPartsManager = root.Add<CharacterBodyPartsManager>();
        look.bodyPartsManager->Torso = root.AddChild("Torso").Add<SkinnedMeshRenderer>(Triangle(kZero), body);
        auto& hair = root.Add<CharacterCustomizationHair>();
        // Hair and skin are handed the same head material, so a change made through one shows on
        // the other's head too.
        hair.headMaterial = head;
        hair.selectedColor = Color::Hex(0x2B1D14);
        // Only curto has true in its last field, and it is the hair a new profile ends up with. It
        // has no texture either, which goes with the _Hair_Alpha of 0 that the first test reads.
        hair.hairList = {
            {"curto", root.AddChild("Curto").Add<SkinnedMeshRenderer>(Triangle(kZero), hairColor), {}, 0, true},
            {"coque", root.AddChild("Coque").Add<SkinnedMeshRenderer>(Triangle(kZero), hairColor), dark, 300, false}};
        look.hair = hair;
        auto& skin = root.Add<CharcterCustomizationSkin>();
        skin.skins = {{"tom1", light, light}, {"tom2", dark, dark}};
        skin.headMaterial = head;
        skin.bodyMaterial = body;
        look.skin = skin;
        auto& eye = root.Add<CharacterCustomizationEye>();
        eye.eyeMaterial = eyes;
        eye.selectedColor = Color::Hex(0x3E5A2E);
        look.eye = eye;
        look.defaultClothes = {Item("camiseta", tops), Item("saia", bottoms)};
        // Item hangs what it builds under the root, so these three belong to the avatar although
        // the result is dropped. They are not in defaultClothes, and a new profile does not wear
        // them.
        Item("jaqueta", tops);
        Item("verao", dresses);
        Item("longo", dresses);
    }

    Ref<CharacterCustomizationItemObject> Item(std::string id, ItemCategory category) {
        SceneObject& holder = root.AddChild(id);
        auto& item = holder.Add<CharacterCustomizationItemObject>();
        item.itemData =
            std::make_shared<CharacterCustomizationItemDataSO>(CharacterCustomizationItemDataSO{category, id});
        // The mesh sits on a child of its own, so a piece can be taken off by switching that child
        // while its item object stays active.
        item.itemObject =
            holder.AddChild("Mesh").Add<SkinnedMeshRenderer>(Triangle(kZero), std::make_shared<Material>());
        // The order counts: tests buy by index, where 0 is skin a and 1 is skin b.
        item.skins = {{"a", light, 150}, {"b", dark, 150}};
        // Compares the category pointers: the camiseta and the dresses cover the torso, the saia
        // does not.
        item.bodyPartsToHide.Torso = category != bottoms;
        return item;
    }
    // The id has to be one that Item has built, since the result is followed without a check.
    bool Worn(const std::string& id) const { return look.GetItem(id)->itemObject->object().ActiveSelf(); }
    // Starts from GameData::player on each call, so it follows a profile that a test has put in
    // place of the first.
    Json Saved() const { return GameData::player["charactersdata"]["feminino"]; }
};

TEST_F(Avatar, ANewProfileWearsTheDefaultsAndKeepsTheDesignersColours) {
    test::PlayFrames(2);
    ASSERT_TRUE(look.initialized);
    const Json saved = Saved();
    for (const char* id : {"camiseta", "saia"}) {
        EXPECT_TRUE(saved["customitems"][id]["ispurchased"].AsBool()) << id;
        EXPECT_TRUE(saved["customitems"][id]["skins"]["a"]["purchased"].AsBool()) << id;
        EXPECT_EQ(saved["customitems"][id]["skins"]["selectedskin"].AsText(), "a") << id;
        EXPECT_TRUE(Worn(id)) << id;
    }
    EXPECT_EQ(saved["categories"]["superior"]["selectedItem"].AsText(), "camiseta");
    // The fallback is true, so a missing flag fails as well: false has to be stored.
    EXPECT_FALSE(saved["categories"]["superior"]["overrided"].AsBool(true));
    EXPECT_FALSE(Worn("jaqueta"));
    EXPECT_TRUE(saved["customitems"].Has("verao")) << "every item gets its entry";
    EXPECT_EQ(saved["customitems"]["hairitem"]["selectedItem"].AsText(), "curto");
    EXPECT_NEAR(saved["customitems"]["hairitem"]["color"]["r"].AsFloat(), Color::Hex(0x2B1D14).r, 1e-6f);
    EXPECT_EQ(saved["customitems"]["bodyskin"]["selected"].AsText(), "tom1");
    // The eye colour is stored beside the chosen skin tone, in the bodyskin node. 0x3E5A2E is the
    // colour given to the eye component, not to the skin.
    EXPECT_NEAR(saved["customitems"]["bodyskin"]["color"]["g"].AsFloat(), Color::Hex(0x3E5A2E).g, 1e-6f);
    EXPECT_EQ(body->GetTexture("_BaseMap"), light);
    EXPECT_EQ(head->GetFloat("_Hair_Alpha"), 0.f);
    EXPECT_TRUE(SameColor(eyes->GetColor("_Color"), Color::Hex(0x3E5A2E)));
    EXPECT_FALSE(look.bodyPartsManager->Torso->object().ActiveSelf()) << "under the camiseta";
}

TEST_F(Avatar, AWornDressHidesTopAndSkirtThroughEveryReload) {
    test::PlayFrames(2);
    const auto summer = look.GetItem("verao");
    summer->PurchaseItem(0);
    summer->SetSelectedItemOnCategory();
    // The override is written into the profile under the top's own category, which is how it can
    // outlast a reload.
    EXPECT_TRUE(Saved()["categories"]["superior"]["overrided"].AsBool());
    // Each reload starts from what the one before has left, so three rounds also catch a result
    // that flips back and forth.
    for (int reload = 0; reload < 3; ++reload) {
        look.LoadItems();
        EXPECT_TRUE(Worn("verao"));
        EXPECT_FALSE(Worn("longo"));
        EXPECT_FALSE(Worn("camiseta")) << "reload " << reload;
        EXPECT_FALSE(Worn("saia")) << "reload " << reload;
    }
    EXPECT_EQ(Saved()["categories"]["superior"]["selectedItem"].AsText(), "camiseta") << "kept for later";

    // Choosing a top must lift the override that the dress put on its category.
    look.GetItem("jaqueta")->AddToCategoryAndSelect(1);
    look.LoadItems();
    EXPECT_FALSE(Saved()["categories"]["superior"]["overrided"].AsBool(true));
}

TEST_F(Avatar, AnItemWithoutSkinsCostsNothingButMustStillBeTaken) {
    test::PlayFrames(2);
    const auto jacket = look.GetItem("jaqueta");
    jacket->skins.clear();
    EXPECT_EQ(jacket->GetPrice(""), 0);
    // A price of 0 does not make it owned. That takes an entry in the profile, which PurchaseItem
    // writes even when there is no skin to name.
    EXPECT_FALSE(jacket->isPurchasedItem());
    jacket->PurchaseItem("");
    EXPECT_TRUE(Saved()["customitems"]["jaqueta"]["skins"][""]["purchased"].AsBool());
    EXPECT_TRUE(jacket->isSkinUnlocked(""));
}

TEST_F(Avatar, BadNodesReadAsMissingAndAreReplacedOnlyWhenTheLookIsStored) {
    // One bad node of each kind: a text where an object belongs, a hair that is not in the list,
    // and a number in place of the skin's object. There are no entries for clothes at all.
    GameData::player.Set(
        "charactersdata",
        Json::Object(
            {{"feminino", Json::Object({{"categories", "quebrado"},
                                        {"customitems", Json::Object({
                                                            {"hairitem", Json::Object({{"selectedItem", "careca"}})},
                                                            {"bodyskin", 7},
                                                        })}})}}));
    test::PlayFrames(2);
    EXPECT_EQ(Saved()["categories"].AsText(), "quebrado") << "not replaced by loading";
    EXPECT_EQ(Saved()["customitems"]["bodyskin"].AsInt(), 7);
    EXPECT_FALSE(Worn("camiseta")) << "an existing entry gets no defaults";
    EXPECT_EQ(Saved()["customitems"]["hairitem"]["selectedItem"].AsText(), "careca") << "an unknown hair stays stored";
    EXPECT_EQ(eyes->GetColor("_Color"), Color::Hex(0x3E5A2E)) << "the eyes fall back on the designer's colour";

    // To store the jacket, the text under categories has to give way to an object. SaveColor does
    // the same to the 7 under bodyskin.
    look.GetItem("jaqueta")->AddToCategoryAndSelect(0);
    look.eye->SaveColor(kBlack);
    EXPECT_EQ(Saved()["categories"]["superior"]["selectedItem"].AsText(), "jaqueta");
    // Black has a red of 0, so the fallback of -1 is needed to tell a stored 0 from a missing
    // value.
    EXPECT_EQ(Saved()["customitems"]["bodyskin"]["color"]["r"].AsFloat(-1.f), 0.f);
}

TEST_F(Avatar, TheCloudCopyTakesOverTheLookAndTheNextPurchase) {
    test::PlayFrames(2);
    Json cloud = Json::Object({{"name", "Ana"}, {"money", 5000}});
    cloud.Set(
        "charactersdata",
        Json::Object(
            {{"feminino",
              Json::Object({{"categories", Json::Object({{"superior", Json::Object({{"selectedItem", "jaqueta"}})}})},
                            {"customitems", Json::Object({{"jaqueta", Json::Object({{"ispurchased", true}})}})}})}}));
    // Holds on to the profile that is about to be replaced, to see below that the purchase does
    // not end up in it.
    const Json discarded = GameData::player;
    GameData::player = cloud;
    // No frame is played between this call and the checks, so the clothes must have changed by the
    // time it returns.
    GameDataHandle::onGamedataLoad();
    EXPECT_TRUE(Worn("jaqueta"));
    EXPECT_FALSE(Worn("camiseta"));

    look.GetItem("longo")->PurchaseItem(1);
    EXPECT_TRUE(Saved()["customitems"]["longo"]["skins"]["b"]["purchased"].AsBool());
    // A component that went on writing to the profile it first loaded would leave its mark here.
    EXPECT_FALSE(discarded["charactersdata"]["feminino"]["customitems"]["longo"].Has("ispurchased"));
}

TEST_F(Avatar, AnEmptyProfileIsWaitedForOnceAndThenLeftAlone) {
    GameData::player = Json::Object();
    // The look meets an empty profile first and has to try again by itself: nothing announces the
    // data that is assigned next.
    test::Play(0.1f);
    GameData::player = Json::Object({{"name", "Ana"}});
    test::Play(0.15f);
    ASSERT_TRUE(look.initialized);
    EXPECT_TRUE(Saved()["customitems"]["camiseta"]["ispurchased"].AsBool());
}

TEST(Lifetimes, MergesScheduledForAnAvatarDieWithIt) {
    GameData::player = Json::Object({{"name", "Ana"}});
    GameState::SetGameplayState(true);
    const auto build = [] {
        SceneObject& root = SceneObject::Create("Avatar");
        auto& look = root.Add<CharacterCustomization>();
        look.characterSaveKey = "masculino";
        look.skinnedMeshMerger = root.Add<kits::SkinnedMeshCombiner>();
        auto& merger = root.Add<OptimizedSkinnedMeshMerger>();
        merger.combinedMeshRenderer = root.AddChild("Merged").Add<SkinnedMeshRenderer>();
        // Two parts, each with a material of its own, give the mergers something to join.
        for (const Vec3 at : {kZero, kUp})
            root.AddChild("Part").Add<SkinnedMeshRenderer>(Triangle(at), Material::Lit());
        return Ref<SceneObject>(root);
    };
    const Ref<SceneObject> kept = build(), gone = build();
    test::PlayFrames(1);
    // One frame has let the components start. The time played afterwards is enough for the kept
    // avatar to be merged, so a merge still waiting for the destroyed one would come due in it as
    // well.
    Destroy(gone);
    test::Play(1.5f);
    // No child called Combined is built above, so finding it shows that a merge ran. Merged was
    // there from the start, and there it is the mesh that counts.
    EXPECT_TRUE(kept->transform().Find("Combined")) << "the avatar that stayed is merged";
    EXPECT_TRUE(kept->transform().Find("Merged")->object().Get<SkinnedMeshRenderer>()->mesh);
}

}  // namespace

// ---- The shop's turntable ----

namespace KorvelStudios {
namespace {

TEST(Turntable, TurnsTheShortWayAndKeepsADragWithinATurn) {
    auto& turn = SceneObject::Create("Turntable").Add<CharacterCustomizationShopRotateView>();
    turn.targetRotator = turn.object().AddChild("Spot").transform();
    // Start, goal and the angle expected halfway. From 350 to 10 the short way is 20 degrees
    // through 0, while the long way would be at 180 by then.
    const std::tuple<float, float, float> cases[] = {
        {350.f, 10.f, 0.f}, {10.f, 350.f, 0.f}, {0.f, 90.f, 45.f}, {90.f, 0.f, 45.f}};
    for (const auto& [from, to, halfway] : cases) {
        turn.horizontalRotation = from;
        turn.AnimateRotation(to);
        test::Play(CharacterCustomizationShopRotateView::kTurnSeconds / 2.f, 0.0075f);
        const float angle = turn.targetRotator->LocalEulerAngles().y;
        // Compares around the circle: 359 is one degree away from 0, not 359.
        EXPECT_NEAR(DeltaAngle(angle, halfway), 0.f, 3.f) << from << " to " << to;
        EXPECT_EQ(turn.horizontalRotation, from) << "until the turn ends";
        test::Play(CharacterCustomizationShopRotateView::kTurnSeconds);
        EXPECT_EQ(turn.horizontalRotation, to);
    }

    turn.horizontalRotation = 355.f;
    turn.horizontalAxis = -1.f;  // a drag to the left, of three degrees a frame
    test::PlayFrames(3);
    // 355 and three frames of three degrees make 364, which is stored as 4.
    EXPECT_NEAR(turn.horizontalRotation, 4.f, 1e-3f) << "one wrap past 360";
    // The axis is still held at -1, so without the turn the next two frames would add another six
    // degrees.
    turn.AnimateRotation(0.f);
    test::PlayFrames(2);
    EXPECT_TRUE(turn.animating);
    EXPECT_NEAR(turn.horizontalRotation, 4.f, 1e-3f) << "the drag waits for the turn";
}

}  // namespace
}  // namespace KorvelStudios
