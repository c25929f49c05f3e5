/*
 * Puts saved customisation data on real cars and reads the result back from materials, parts,
 * wheels and the data itself. A garage entry goes to ShowCar, whose load fills gaps with factory
 * values in that same entry; each kind of item then previews, saves or reloads its own part of it.
 * Data that cannot be used must show as factory looks and stay as it was until something is
 * installed in its place. Later tests cover pictures that are read over several frames, a car
 * lacking some components, debug preferences, the main menu and the workshop.
 */
#include "characters/seated/SteeringWheelManager.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Preferences.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/WorldText.h"
#include "player_vehicles/Hooks.h"
#include "player_vehicles/components/VehicleMaterialManager.h"
#include "player_vehicles/components/VehicleWheel.h"
#include "player_vehicles/customs/VehicleCustomsStore.h"
#include "player_vehicles/customs/VehicleWheelsManager.h"
#include "player_vehicles/garage/MainMenuVehicleSpawner.h"
#include "player_vehicles/garage/VehicleData.h"
#include "player_vehicles/garage/VehicleManager.h"
#include "support/Fleet.h"
#include "support/Shell.h"
#include "vehicle/body/Wheel.h"

using namespace engine;
using namespace KorvelStudios;
using namespace KorvelStudios::Vehicles;
using namespace KorvelStudios::Vehicles::Customs;
using namespace test;

namespace {

using StoredCustoms = OnAnEmptyLot;

constexpr Color kFactoryRed = Color::Hex(0xd4231f);

// Pictures differ in width alone, so the width found on a car tells which one it wears.
std::string SavePicture(const char* name, int width) {
    const std::string path = Paths::Data() / name;
    EXPECT_TRUE(Image(width, 4, kWhite).SavePng(path));
    return path;
}

int SkinWidth(SceneObject& car) {
    const TexturePtr skin = MaterialOn(car, "Body").GetTexture("_MainTex");
    // Zero stands for no skin at all, which is the factory state.
    return skin ? skin->Width() : 0;
}

std::string PlateText(SceneObject& car, const char* plate) {
    return PartOf(car, plate).GetInChildren<WorldText>()->text;
}

EnablePart& PartSet(SceneObject& car, const char* key) {
    return PartOf(car, key).Get<CustomsEnableObjects>()->part;
}

// Shared by new cars, by a car next to a customised one and by cars with damaged data, so a change
// to the factory look has to be made here once.
void ExpectFactoryLooks(SceneObject& car) {
    EXPECT_EQ(MaterialOn(car, "Body").GetColor("_Color"), kFactoryRed);
    EXPECT_EQ(SkinWidth(car), 0);
    EXPECT_EQ(PlateText(car, "RearPlate"), "TRV2024");
    for (const char* shown : {"Rim", "TrunkCover", "FrontBumper", "FrontPlate", "exhaust_factory"})
        EXPECT_TRUE(PartOf(car, shown).ActiveInHierarchy()) << shown;
    for (const char* hidden : {"Trio", "front_sport", "spoiler_wing"})
        EXPECT_FALSE(PartOf(car, hidden).ActiveInHierarchy()) << hidden;
    EXPECT_FLOAT_EQ(MaterialOn(car, "Tyre").GetFloat("_Radius"), 1.6f);
    // A car resting at ground height shows that its suspension was left at the factory height.
    EXPECT_NEAR(car.transform().Position().y, 0.f, 0.02f);
    Vantor::Wheel& wheel = *car.Get<Vantor::CarController>()->Wheels[0];
    EXPECT_EQ(wheel.camber, 0.f);
    EXPECT_EQ(wheel.WheelCollider().center.x, 0.f);
}

TEST_F(StoredCustoms, ANewCarGetsFactoryValuesAfterWhatItsEntryHas) {
    const Json entry = GarageEntry(R"({"plate": {"text": "TRV2024", "hideFront": false, "note": 7}})");
    ExpectFactoryLooks(ShowCar(entry));

    // Json shares its nodes between copies, so what the load added can be read through the entry
    // passed to ShowCar.
    const Json customs = entry["customs"];
    // The order counts here: the plate was already in the entry and keeps its place, and the
    // missing kinds follow it.
    EXPECT_THAT(customs.Keys(), testing::ElementsAre("plate", "suspensions", "wheels", "AudioSystem", "BumpFront",
                                                     "BumpRear", "Spoiler", "Escape", "Volante", "BodyPaint",
                                                     "glassColor", "wheelsPaint", "brakePaint"));
    // A field that the game does not know survives the load.
    EXPECT_EQ(customs["plate"]["note"].AsInt(), 7);
    // A current wheel of -1 means the factory rim, not an index.
    EXPECT_EQ(customs["wheels"].ToText(), R"({"current_wheel":-1,"wheel_size":1.6,"saved":{}})");
    EXPECT_EQ(customs["AudioSystem"].ToText(), R"({"installed":-1,"soms":{}})");
    EXPECT_EQ(customs["Escape"].ToText(), R"({"installed":"exhaust_factory"})");
    EXPECT_THAT(customs["wheelsPaint"].Keys(), testing::ElementsAre("color", "usingCustomTexture", "customTexture",
                                                                    "color_prim", "color_sec", "paint_type"));
}

TEST_F(StoredCustoms, EveryKindIsSeenOnItsCarAndOnNoOther) {
    Json entry = GarageEntry(R"({
        "suspensions": {"front_value": 0.2, "rear_value": 0.2, "front_camber": -5, "rear_camber": 0, "front_offset": 0, "rear_offset": 0.03},
        "plate": {"text": "ANA1B23", "hideFront": true},
        "wheels": {"current_wheel": 5, "wheel_size": 1.8, "saved": {"5": true}},
        "AudioSystem": {"installed": 1, "soms": {"1": {"buy": 1, "skin": 2}}},
        "BumpFront": {"installed": "front_sport"}, "Spoiler": {"installed": "spoiler_wing"}, "Escape": {"installed": "exhaust_twin"},
        "BodyPaint": {"color": {"r": 0, "g": 0, "b": 1, "a": 1}},
        "glassColor": {"color": {"r": 0, "g": 1, "b": 0, "a": 0.5}},
        "wheelsPaint": {"paint_type": 1, "color": {"r": 1, "a": 1}, "color_prim": {"g": 1}, "color_sec": {"b": 1}},
        "brakePaint": {"color": {"r": 1, "g": 1, "b": 0, "a": 1}}})");
    // The path is known only at run time, so it is added after the text has been parsed.
    entry["customs"]["BodyPaint"].Set("texture_path", SavePicture("skin.png", 16));
    SceneObject& car = ShowCar(entry);
    // Built after the customised car, so a change that leaked into a shared material or template
    // would show on this one.
    SceneObject& other = ShowCar(GarageEntry(), {6, 0, 0});
    ExpectFactoryLooks(other);

    for (const char* painted : {"Body", "Bonnet", "Skin", "spoiler_lip"})
        EXPECT_EQ(MaterialOn(car, painted).GetColor("_Color"), (Color{0, 0, 1, 1})) << painted;
    EXPECT_EQ(SkinWidth(car), 16);
    EXPECT_EQ(MaterialOn(car, "Body").GetInt("_UseVehicleSkin"), 1);
    EXPECT_EQ(MaterialOn(car, "Windscreen").GetColor("_Color"), (Color{0, 1, 0, 0.5f}));

    const Material& rim = MaterialOn(car, "pista");
    // Rim and brake use one and the same material, so values set for either must not wipe out the
    // other's.
    EXPECT_EQ(&rim, &MaterialOn(car, "Brake"));
    EXPECT_FLOAT_EQ(rim.GetFloat("_Radius"), 1.8f);
    // Missing channels read as 0, but a missing alpha reads as 1, as the two part colours show.
    // The wheel colour ends with alpha 0 although its entry says 1.
    EXPECT_EQ(rim.GetColor("_Wheel_Color"), (Color{1, 0, 0, 0}));
    EXPECT_EQ(rim.GetColor("_Color_Part_0"), (Color{0, 1, 0, 1}));
    EXPECT_EQ(rim.GetColor("_Color_Part_1"), (Color{0, 0, 1, 1}));
    EXPECT_EQ(rim.GetColor("_BrakeColor"), (Color{1, 1, 0, 1}));

    EXPECT_EQ(PlateText(car, "RearPlate"), "ANA1B23");
    // The speaker theme is a colour override on the renderer and not a change to its material.
    EXPECT_EQ(PartOf(car, "Trio").Get<MeshRenderer>()->overrides.GetColor("_Color"), Color::Hex(0x128a48));
    for (const char* shown : {"Trio", "front_sport", "spoiler_wing", "exhaust_twin"})
        EXPECT_TRUE(PartOf(car, shown).ActiveInHierarchy()) << shown;
    for (const char* hidden : {"Rim", "FrontPlate", "TrunkCover", "exhaust_factory"})
        EXPECT_FALSE(PartOf(car, hidden).ActiveSelf()) << hidden;

    const auto& wheels = car.Get<Vantor::CarController>()->Wheels;
    // Camber of -5 with no offset moves the front centre by -0.01, while the rear offset of 0.03
    // arrives unchanged. The height of 0.2 gives y = 0.2 - 0.2 / 4 = 0.15.
    EXPECT_TRUE(Near(wheels[0]->WheelCollider().center, {-0.01f, 0.15f, 0.f}));
    EXPECT_TRUE(Near(wheels[3]->WheelCollider().center, {0.03f, 0.15f, 0.f}));
    // A higher wheel centre lets the body sink, so this car stands lower than its factory
    // neighbour.
    EXPECT_LT(car.transform().Position().y, other.transform().Position().y - 0.02f);
}

TEST(SavedCustoms, AreOnTheCarBehindTheMainMenu) {
    Json profile = Profile();
    profile["garage"]["vehicles"].Set(
        "car", GarageEntry(R"({"plate": {"text": "ANA1B23"}, "BodyPaint": {"color": {"b": 1, "a": 1}}})", "jatoba"));
    // The profile has to be in place before the game starts, since the menu takes its car from it.
    SeedProfile(profile);
    StartGameIn("MainMenu");
    Play(2.f);
    SceneObject& car = *MainMenuVehicleSpawner::Instance->currentVehicle;
    EXPECT_EQ(PlateText(car, "FrontPlate"), "ANA1B23");
    EXPECT_EQ(MaterialOn(car, "Body").GetColor("_Color"), (Color{0, 0, 1, 1}));
}

TEST_F(StoredCustoms, DamagedDataShowsFactoryValuesAndStaysAsItWas) {
    // The damage goes from coarse to fine: customs of the wrong type, members of the wrong type,
    // unknown choices, fields of the wrong type, and numbers far out of range.
    const char* const cases[] = {
        R"("broken")",
        R"([1, 2])",
        R"({"wheels": 3, "BodyPaint": "blue", "plate": null, "Escape": []})",
        R"({"wheels": {"current_wheel": 99, "wheel_size": 1.6}, "AudioSystem": {"installed": 40}, "Escape": {"installed": "gone"}})",
        R"({"wheels": {"current_wheel": "x", "wheel_size": "big", "saved": 1}, "plate": {"text": 5}, "BodyPaint": {"color": {"r": "full"}},
            "suspensions": {"front_value": "low", "rear_value": {}}, "AudioSystem": {"installed": true, "soms": 2}})",
        R"({"wheels": {"current_wheel": -1, "wheel_size": 900}, "BodyPaint": {"color": {"r": 70, "a": 1}},
            "suspensions": {"front_value": 1e30, "rear_value": -1, "front_camber": 400, "front_offset": -25}})",
    };
    float x = 0.f;
    for (const char* customs : cases) {
        SCOPED_TRACE(customs);
        // A deep copy is needed because the load may write into the nodes of the entry, and a
        // plain copy would change with them.
        const Json entry = GarageEntry(customs), before = entry["customs"].DeepCopy();
        // Earlier cars stay on the lot, so the next one is placed 6 m further along.
        SceneObject& car = ShowCar(entry, {x += 6.f, 0, 0});
        ExpectFactoryLooks(car);
        EXPECT_TRUE(car.Get<VehicleCustomsManager>()->wheels.IsInstalled());
        // As with rims, -1 asks about the factory choice, which counts as installed when the saved
        // one cannot be used.
        EXPECT_TRUE(PartSet(car, "Escape").IsInstalled(-1));
        if (!before.IsObject()) {
            EXPECT_EQ(entry["customs"], before);
        }
        // Only keys that were there before are compared, because factory values may have been
        // added beside them.
        for (const std::string& key : before.Keys()) EXPECT_EQ(entry["customs"][key], before[key]) << key;
    }
    for (const char* line : {"\"customs\" is not an object", "\"BodyPaint\" is not an object", "cannot be 99",
                             "cannot be \"gone\"", "cannot be \"big\"", "cannot be 400"})
        EXPECT_TRUE(Logged(line)) << line;
}

TEST_F(StoredCustoms, InstallingReplacesOnlyTheDamagedPlace) {
    // The number 17 replaces the customs as a whole in one entry and two of its members in the
    // other.
    const Json whole = GarageEntry("17"), member = GarageEntry(R"({"plate": 17, "wheels": 17})");
    for (const Json& entry : {whole, member}) {
        // Compares the identity of the nodes, not their content, to tell which entry this is.
        CustomPlate& plate =
            ShowCar(entry, {entry.SameNode(whole) ? 0.f : 6.f, 0, 0}).Get<VehicleCustomsManager>()->plate;
        // Setting the visual shows the text on the car; Save is what puts an object where the 17
        // was.
        plate.SetPlateVisual("NOVA123");
        plate.Save();
        EXPECT_EQ(entry["customs"]["plate"]["text"].AsText(), "NOVA123");
    }
    // The wheels were not saved, so their damaged value is still there.
    EXPECT_EQ(member["customs"]["wheels"].AsInt(), 17);
}

TEST_F(StoredCustoms, ASkinThatCannotBeReadLeavesThePaintAndItsPath) {
    const std::string missing = Paths::Data() / "missing.png", text = Paths::Data() / "notes.png";
    // The picture is 4 pixels high, so its width alone is the reason for refusing it.
    ASSERT_TRUE(Files::Write(text, "not a picture").Ok());
    // Wider than a phone can hold in memory for one car.
    const std::string huge = SavePicture("huge.png", 4097);
    float x = 0.f;
    for (const std::string& path : {missing, text, huge}) {
        Json entry = GarageEntry(R"({"BodyPaint": {"color": {"r": 1, "a": 1}}})");
        entry["customs"]["BodyPaint"].Set("texture_path", path);
        SceneObject& car = ShowCar(entry, {x += 6.f, 0, 0});
        // The file is read over more than one frame, so neither the skin nor the log line can be
        // expected straight after ShowCar.
        PlayFrames(2);
        EXPECT_EQ(SkinWidth(car), 0) << path;
        EXPECT_EQ(MaterialOn(car, "Body").GetInt("_UseVehicleSkin"), 0) << path;
        EXPECT_TRUE(Logged(path + " cannot be shown") || Logged(path + " is gone")) << path;
        EXPECT_EQ(entry["customs"]["BodyPaint"]["texture_path"].AsText(), path);
    }
}

TEST_F(StoredCustoms, ASkinThatArrivesTooLateIsDropped) {
    SceneObject& car = ShowCar();
    CustomMaterial& paint = car.Get<VehicleCustomsManager>()->BodyPaint;
    const std::string first = SavePicture("first.png", 8);

    // The read is still under way when Reload returns to the saved look, so its result has to be
    // thrown away.
    paint.SetMaterialTexture_byFile(first);
    paint.Reload();
    PlayFrames(3);
    EXPECT_EQ(SkinWidth(car), 0);

    paint.SetMaterialTexture_byFile(first);
    // Here a newer skin overtakes the read: a width of 2 means the newer one stayed, 8 would mean
    // the late file replaced it.
    paint.SetSkinTexture(std::make_shared<Texture>(Image(2, 2)));
    PlayFrames(3);
    EXPECT_EQ(SkinWidth(car), 2);

    // Read after the frame in which the car goes.
    car.Get<VehicleCustomsManager>()->CallAfter(0.f, [&] {
        // The read is started first, so it is still pending when its car is destroyed.
        paint.SetMaterialTexture_byFile(first);
        Destroy(car);
    });
    // No expectation follows: getting through these frames without touching the destroyed car is
    // the check.
    PlayFrames(4);
}

TEST_F(StoredCustoms, RimsArePreviewedBoughtAndInstalled) {
    const Json entry = GarageEntry();
    SceneObject& car = ShowCar(entry);
    CustomItemWheel& item = car.Get<VehicleCustomsManager>()->wheels;
    VehicleWheelsManager& wheels = *item.vehicleWheels;
    EXPECT_GE(item.wheelCount(), 6);
    EXPECT_EQ(item.GetWheelName(), "De Fabrica");

    // Two choices without a frame between them must leave one rim at the spawn point, not two.
    item.SelectWheel(0);
    item.SelectWheel(5);
    PlayFrames(2);
    EXPECT_FALSE(item.IsPurchased() || item.IsInstalled());
    EXPECT_EQ(wheels.FL->spawnPoint->ChildCount(), 1);
    // Rims on the left are turned round to face outwards, and the brake offsets have opposite
    // signs for the same pair.
    EXPECT_LT(wheels.FL->currentWheelObj->transform().Right().x, -0.9f);
    EXPECT_GT(wheels.FR->currentWheelObj->transform().Right().x, 0.9f);
    EXPECT_LT(wheels.FR->Vantor_Wheel->brakeDepthOffset, 0.f);
    EXPECT_GT(wheels.FL->Vantor_Wheel->brakeDepthOffset, 0.f);

    // Nothing was bought, so reloading removes the preview and brings back the factory rim with
    // its brake offset of 0.
    item.Reload();
    PlayFrames(2);
    EXPECT_EQ(wheels.FL->spawnPoint->ChildCount(), 0);
    EXPECT_TRUE(wheels.FL->defaultWheel->object().ActiveSelf());
    EXPECT_EQ(wheels.FL->Vantor_Wheel->brakeDepthOffset, 0.f);

    item.SelectWheel(2);
    item.SetPurchased();
    // The 5 and 1.7 passed here do not reach the entry, which holds the purchased rim 2 and the
    // size 1.6.
    item.SetInstalled(5, 1.7f);
    EXPECT_EQ(entry["customs"]["wheels"].ToText(), R"({"current_wheel":2,"wheel_size":1.6,"saved":{"2":true}})");

    // Up to 1.3 the first radius applies, and from 1.31 to 1.9 the second. Between 2 and 2.5 the
    // radius is blended, so 2.25 gives 0.32, halfway from 0.31 to 0.33; 3 stays at the last one.
    wheels.radius13 = 0.28f, wheels.radius15 = 0.3f, wheels.radius20 = 0.31f, wheels.radius25 = 0.33f;
    for (const Vec2 sizeAndRadius :
         {Vec2{1.3f, 0.28f}, {1.31f, 0.3f}, {1.9f, 0.3f}, {2.f, 0.31f}, {2.25f, 0.32f}, {3.f, 0.33f}}) {
        item.SelectSize(sizeAndRadius.x);
        EXPECT_FLOAT_EQ(wheels.RL->wheelCollider().radius, sizeAndRadius.y) << sizeAndRadius.x;
    }
}

TEST_F(StoredCustoms, ASmallChangeOfHeightIsImmediateAndALargeOneEases) {
    CustomSuspension& suspension = ShowCar().Get<VehicleCustomsManager>()->suspensions;
    const float factory = suspension.frontWheels.default_height_value;
    EXPECT_TRUE(suspension.IsInstalled());

    suspension.SetFront(factory + 0.02f);
    // No frame has been played yet, so a step of 0.02 must have been applied within the call.
    EXPECT_EQ(suspension.frontWheels.current_height_value, factory + 0.02f);
    suspension.SetRear(1.f);
    Play(0.3f);
    // Part of the way after 0.3 s shows that the large step eases; a second later it has arrived.
    EXPECT_THAT(suspension.rearWheels.current_height_value, testing::AllOf(testing::Gt(factory), testing::Lt(1.f)));
    Play(1.f);
    // The same rule as for saved heights: 0.2 - 1 / 4 = -0.05.
    EXPECT_FLOAT_EQ(suspension.rearWheels.wheels[0]->WheelCollider().center.y, -0.05f);
    EXPECT_FALSE(suspension.FreePurchase());
    suspension.SetInstalled();
    EXPECT_TRUE(suspension.IsInstalled());
}

TEST_F(StoredCustoms, OnlyAnOwnedSpeakerBoxKeepsItsThemeAndAnUnknownThemeIsTheFirst) {
    // Box 0 is owned but names a theme that does not exist, and box 2 names a theme without having
    // been bought. Both therefore report theme 0.
    const Json entry =
        GarageEntry(R"({"AudioSystem": {"installed": 0, "soms": {"0": {"buy": 1, "skin": 50}, "2": {"skin": 3}}}})");
    SceneObject& car = ShowCar(entry);
    CustomSomAutomotivo& audio = car.Get<VehicleCustomsManager>()->AudioSystem;
    EXPECT_TRUE(PartOf(car, "TrunkCover").ActiveSelf());
    EXPECT_EQ(audio.GetSkinInstalled(0), 0);
    EXPECT_EQ(audio.GetSkinInstalled(2), 0);

    // Saving a theme for a box that is not owned leaves no trace; after the purchase the same call
    // is kept.
    audio.SaveSkin(1, 2);
    EXPECT_FALSE(entry["customs"]["AudioSystem"]["soms"].Has("1"));
    audio.Purchase(1);
    audio.SaveSkin(1, 2);
    EXPECT_EQ(entry["customs"]["AudioSystem"]["soms"]["1"].ToText(), R"({"buy":1,"skin":2})");
}

TEST_F(StoredCustoms, TheFittedSteeringWheelIsTheOneTheCarTurnsAndAPreviewLastsUntilReload) {
    SceneObject& car =
        ShowCar(GarageEntry(R"({"Volante": {"installed": "wheel_wood", "wheel_wood": {"isPurchased": true}}})"));
    Play(0.1f);
    // Inactive objects are included so that the manager is found even if its object is switched
    // off.
    const auto wheels = car.GetInChildren<SteeringWheelManager>(Inactive::Include);
    ASSERT_TRUE(wheels);
    // The manager, the car controller and the visible part must agree on one wheel; the name is
    // returned so that callers can say which.
    const auto turned = [&] {
        const std::string held = wheels->currentWheel()->steerTransform->object().Name();
        EXPECT_EQ(car.Get<Vantor::CarController>()->SteerWheel->object().Name(), held);
        EXPECT_TRUE(PartOf(car, held.c_str()).ActiveSelf()) << held;
        return held;
    };
    EXPECT_EQ(turned(), "Madeira");
    EXPECT_FALSE(PartOf(car, "SteeringWheel").ActiveSelf());

    EnablePart& set = PartSet(car, "Volante");
    ASSERT_EQ(set.itens.size(), 4u);
    EXPECT_EQ(set.GetPrice(3), 900);
    // SetEnable is a preview and writes nothing, so Reload goes back to the saved wooden wheel.
    set.SetEnable(1);
    EXPECT_EQ(turned(), "Esportivo");
    EXPECT_FALSE(PartOf(car, "Madeira").ActiveSelf());
    set.Reload();
    EXPECT_EQ(turned(), "Madeira");
    // Installing -1 saves the factory choice, and the Reload after it therefore shows the factory
    // wheel.
    set.SetInstalled(-1);
    set.Reload();
    EXPECT_EQ(turned(), "SteeringWheel");
}

TEST(BodyParts, AlternativesReplaceEachOtherAndAddOnsAddUp) {
    SceneObject& root = SceneObject::Create("car");
    EnablePart set;
    // Parts a and b are defaults, c is an extra, which lets the test tell a default from a choice.
    for (const char* key : {"a", "b", "c"})
        set.itens.push_back({.key = key, .defaultPart = *key != 'c', .objects = {root.AddChild(key)}});
    const auto shown = [&] {
        std::string names;
        for (const Transform* part : root.transform().Children())
            names += part->object().ActiveSelf() ? part->object().Name() : "";
        return names;
    };

    // Fresh data shows the first default, a. Asking for -1 afterwards ends on b, the later of the
    // two defaults.
    set.Load(set.NewData());
    EXPECT_EQ(shown(), "a");
    set.SetEnable(-1);
    EXPECT_EQ(shown(), "b");
    set.SetEnable(2);
    EXPECT_EQ(shown(), "c");
    EXPECT_FALSE(set.IsPurchased(2) || set.IsInstalled(2));

    set.multiParts = true;
    // New data is made after the switch, because add-ons keep an installed flag per part, where
    // alternatives share a single installed key.
    const Json data = set.NewData();
    set.Load(data);
    set.SetPurchased(2);
    set.SetInstalled(2);
    set.Reload();
    EXPECT_EQ(shown(), "ac");
    // Uninstalling takes effect at once, without a Reload, and is stored as false rather than by
    // removing the key.
    set.Uninstall(0);
    EXPECT_EQ(shown(), "c");
    EXPECT_EQ(data.ToText(), R"({"a":{"installed":false},"c":{"isPurchased":true,"installed":true}})");
}

TEST_F(StoredCustoms, DirtReachesBodyAndWheelsAndACarWithoutWheelsToPaintIgnoresThem) {
    SceneObject& car = ShowCar();
    VehicleMaterialManager& materials = *car.Get<VehicleMaterialManager>();
    materials.SetMudLevel(0.3f);
    // Body and wheels name the same property differently, so a level has to be written under both
    // names. The windscreen takes no dirt.
    EXPECT_EQ(MaterialOn(car, "Body").GetFloat("Mudness"), 0.3f);
    EXPECT_EQ(MaterialOn(car, "Tyre").GetFloat("_Mudness"), 0.3f);
    EXPECT_EQ(MaterialOn(car, "Windscreen").GetFloat("_DirtLevel"), 0.f);

    // With the wheels manager detached, the tyre must keep its 0.3 when the dust level goes to
    // 0.6.
    materials.VehicleWheels = nullptr;
    // This entry asks for dirt but has no material, and the call below has to pass over it.
    materials.vehicleMaterials.push_back({.keyReference = "body_stripe", .isDirty = true});
    materials.SetDustLevel(0.6f);
    // The wheel and brake keys have nothing to paint here, while the shortened key "bod" still
    // reaches the body.
    for (const char* key : {"wheel", "brake", "bod"}) materials.SetMaterialColor(key, kBlack);
    EXPECT_EQ(MaterialOn(car, "Body").GetColor("_Color"), kBlack);
    EXPECT_EQ(MaterialOn(car, "Tyre").GetFloat("_DirtLevel"), 0.3f);
}

TEST_F(StoredCustoms, ACarWithoutAWheelsManagerLoadsEverythingButRims) {
    Json entry = GarageEntry();
    const Template plain = VehicleDatabase::Find(entry["uid"].AsText())->vehicleTemplate;
    // Wraps the ordinary build and takes the wheels manager away afterwards, so it is already
    // missing when Load runs.
    const auto build = [&](SceneObject& root) {
        plain.build(root);
        root.Get<VehicleCustomsManager>()->wheels.vehicleWheels = nullptr;
    };
    Template{"Plain", build}.Instantiate().Get<VehicleData>()->Load(entry);
    Play(0.5f);
    // The brake paint is the last kind to be filled in, so its presence shows that the load went
    // on past the missing rims.
    EXPECT_TRUE(entry["customs"].Has("brakePaint"));
    EXPECT_FALSE(entry["customs"].Has("wheels"));
}

TEST_F(StoredCustoms, ADamagedDebugPreferenceIsKeptUntilSomethingIsInstalled) {
    SceneObject& car = ShowCar();
    VehicleCustomsManager& customs = *car.Get<VehicleCustomsManager>();
    const std::string key = "CAR_DEBUG_DATA" + car.Name();
    Preferences::SetString(key, "[oops");
    // In debug mode the customs come from a preference named after the car instead of from its
    // garage entry.
    customs.debug = true;
    customs.Load();
    // The text could not be parsed and nothing was installed, so this Save must not write over it.
    customs.Save();
    EXPECT_EQ(Preferences::GetString(key), "[oops");
    // Saving an item counts as an install, which allows the next Save to replace the damaged text.
    customs.plate.Save();
    customs.Save();
    EXPECT_EQ(Json::Parse(Preferences::GetString(key))["plate"]["text"].AsText(), "TRV2024");
}

TEST_F(StoredCustoms, TheWorkshopOpensOnTheSelectedCarUnlessTwoItemsShareAKey) {
    VehicleManager::AddNewVehicleToData(GarageEntry()["uid"].AsText());
    SceneObject& workshop = SceneObject::Create("Workshop");
    auto& store = workshop.Add<VehicleCustomsStore>();
    store.StoreObjects = workshop.AddChild("Props");
    auto& scene = workshop.Add<VehicleCustomsStoreScene>();
    scene.customStore = store;
    scene.vehicle_spawn_position = workshop.transform();
    int entered = 0;
    // Connected before the first frame is played, since the workshop opens by itself during Play.
    PlayerVehicleHooks::OnWorkshopEntered.Connect(store, [&](SceneObject&) { ++entered; });
    Play(1.f);
    EXPECT_EQ(entered, 1);
    // One item for each of the 13 kinds that a new car's customs contain.
    EXPECT_EQ(store.customItens.size(), 13u);

    // Giving the spoiler the plate's key would make two items write to one place, so Enter gives
    // up: the hook does not fire again and the error is logged.
    PartOf(scene.vehicle->object(), "Spoiler").Get<CustomsEnableObjects>()->mainKey = "plate";
    store.Enter(scene.vehicle);
    EXPECT_EQ(entered, 1);
    EXPECT_TRUE(Logged("Erro ao buscar itens no carro"));
}

}  // namespace
