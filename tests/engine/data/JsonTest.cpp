/*
 * Checks the Json tree that programs read and change, and the stricter DataFile reader for values
 * written by designers. A Json value acts as a handle on a node, so writes through one handle show
 * through the others until DeepCopy separates them; reading something absent gives a fallback and
 * creates nothing. DataFile instead answers a wrong value with a DataError that says where it is
 * and what was expected.
 */
#include "engine/data/Json.h"

#include "engine/data/DataFile.h"
#include "support/Play.h"

using namespace engine;

TEST(Json, AChildStaysTheSameNodeThroughSiblingChangesAndAdoption) {
    Json garage = Json::Parse(R"({"a":{"fuel":1},"b":{"fuel":2}})");
    Json car = garage["b"];
    garage.Remove("a");
    // Adding many siblings puts the object's storage under pressure to move, while the handle
    // taken earlier must keep naming the same node.
    for (int i = 0; i < 50; ++i) garage.Set(std::to_string(i), i);
    // The node now hangs in two trees at once, and the write below shows in both.
    Json other = Json::Object({{"car", car}});

    car.Set("fuel", 9);
    EXPECT_EQ(garage["b"]["fuel"].AsInt(), 9);
    EXPECT_TRUE(other["car"].SameNode(garage["b"]));

    Json copy = garage.DeepCopy();
    EXPECT_TRUE(copy == garage);
    copy["b"].Set("fuel", 0);
    EXPECT_EQ(car["fuel"].AsInt(), 9);
}

TEST(Json, AKeyAddedAfterRemovalsTakesThePositionFreedLast) {
    // The keys take positions 0 to 3. Removing a and then c frees 0 and then 2, so x takes 2, y
    // takes 0 and z goes to the end, while b is overwritten in place.
    Json object = Json::Parse(R"({"a":1,"b":2,"c":3,"d":4})");
    object.Remove("a");
    object.Remove("c");
    EXPECT_EQ(object.KeyAt(1), "d");
    EXPECT_FALSE(object.At(2).Exists());

    for (const char* key : {"x", "y", "z", "b"}) object.Set(key, 0);
    EXPECT_EQ(object.ToText(), R"({"y":0,"b":0,"x":0,"d":4,"z":0})");
}

TEST(Json, ReadsAreLenientAndOnlyWritesCreate) {
    Json player = Json::Parse(R"({"money":"lots","xp":1e30,"stats":7})");
    // Text that is no number gives the fallback, and a number too large for an int gives the
    // largest int.
    EXPECT_EQ(player["money"].AsInt(5), 5);
    EXPECT_EQ(player["xp"].AsInt(), std::numeric_limits<int>::max());
    EXPECT_EQ(player["world"]["city"]["name"].AsText(), "");
    EXPECT_EQ(player.Count(), 3);

    // A handle on a path that does not exist yet. Once the next line has created it, a write
    // through this handle must join that same city and not replace it.
    Json early = player["world"]["city"];
    player["world"]["city"].Set("chests", 2);
    early.Set("radars", 1);
    // Writing a key into the number 7 turns it into an object.
    player["stats"].Set("km", 3);
    player["passe"].AsObject();
    EXPECT_EQ(player["world"].ToText(), R"({"city":{"chests":2,"radars":1}})");
    EXPECT_EQ(player["stats"]["km"].AsInt(), 3);
    EXPECT_TRUE(player["passe"].IsObject());
}

TEST(Json, NumbersAndTextRoundTrip) {
    // JSON has no NaN, so it is written as null.
    EXPECT_EQ(Json::Array({1.f, 0.1f, -2147483647, true, NAN, "São \"J\"\n"}).ToText(),
              R"([1,0.1,-2147483647,true,null,"São \"J\"\n"])");
    // Chosen to need every digit or to sit at a limit, such as 16777216, up to which a float holds
    // each whole number.
    for (const float value : {1.f / 3, 7.038531e-26f, 16777216.f, 3.4028235e38f}) {
        EXPECT_EQ(Json::Parse(Json(value).ToText()).AsFloat(), value);
    }
    EXPECT_TRUE(Json::Parse(Json("broken \xff byte").ToText()).IsText());
}

TEST(Json, RefusesWhatIsNotJsonOrIsNestedAbsurdly) {
    // A parser that called itself for each of the 200,000 levels could run out of stack, so the
    // depth has to be refused with an error.
    const std::string deep = std::string(200'000, '[') + std::string(200'000, ']');
    for (const std::string& text : {std::string(), std::string("{\"a\":"), std::string("{} x"), deep}) {
        std::string error;
        EXPECT_FALSE(Json::Parse(text, &error).Exists());
        EXPECT_NE(error, "");
    }
}

TEST(DataFile, ReadsDesignerValues) {
    const DataNode car = DataFile::Parse(R"({ // a comment
        "seat": [1, 2, 3], "paint": "#FF0000", "gears": [3.5, 2], "torque": [[0, 0], [10, 100]], "drive": "rear"})",
                                         "car.json");
    EXPECT_EQ(car["seat"].As<Vec3>(), Vec3(1, 2, 3));
    EXPECT_EQ(car["paint"].Or(kWhite), Color::Hex(0xFF0000));
    EXPECT_EQ(car["gears"].List<float>(), (std::vector{3.5f, 2.f}));
    // The curve runs straight from 0 at 0 to 100 at 10, so 2.5 gives 25.
    EXPECT_FLOAT_EQ(car["torque"].As<Curve>().Evaluate(2.5f), 25.f);
    EXPECT_EQ(car["drive"].Enum<int>({{"front", 1}, {"rear", 2}}), 2);
    EXPECT_EQ(car["aero"]["drag"].Or(0.3f), 0.3f);
    struct {
        InRange<int, 2, 8> gears = 5;
    } settings;
    // The key is absent, so the 5 set beforehand has to stay.
    car.ReadOptional("gearCount", settings.gears);
    EXPECT_EQ(settings.gears, 5);
    // The value equals the lower bound and the 3 below equals the upper one: both ends belong to
    // the range, which holds for each component of a vector.
    EXPECT_EQ(int(car["seat"].At(1).As<InRange<int, 2, 8>>()), 2);
    using Seat = InRange<Vec3, 1.f, 3.f>;
    EXPECT_EQ(car["seat"].As<Seat>()->z, 3.f);
}

TEST(DataFile, AnErrorNamesTheFileTheKeyAndWhatWasExpected) {
    const DataNode car = DataFile::Parse(
        R"({"wheels":[{"radius":"big"}],"doors":2.5,"drive":"all","huge":1e308,"mirror":[0.5,9]})", "car.json");
    // Pairs a read that must fail with a part of its message. The huge value fits a double but
    // exceeds the reader's own limit of 10000000, which holds even when the caller allows
    // infinity. For a vector, the message points at the element that is out of range, as in
    // mirror[1].
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[&] { car["wheels"].At(0)["radius"].Or(1.f); },
         R"(car.json: wheels[0].radius: expected a number, found "big")"},
        {[&] { car["mass"].Float(); }, "car.json: mass: expected a number, found nothing"},
        {[&] { car["doors"].Int(); }, "doors: expected a whole number, found 2.5"},
        {[&] {
             car["drive"].Choice({"front", "rear"});
         },
         R"(expected one of "front", "rear", found "all")"},
        {[] { DataFile::Parse("{\n\"a\" 1}", "bad.json"); }, "bad.json: parse error at line 2"},
        {[&] { car["huge"].Float(); }, "huge: expected a number from -10000000 to 10000000, found 1e+308"},
        {[&] { car["huge"].Int(); }, "huge: expected a whole number from -10000000 to 10000000"},
        {[&] { car["huge"].Positive(); }, "huge: expected a number from"},
        {[&] { car["huge"].Float(0.f, std::numeric_limits<float>::infinity()); }, "from 0 to 10000000, found 1e+308"},
        {[&] { car["doors"].As<InRange<float, 3.f, 5.f>>(); }, "doors: expected a number from 3 to 5, found 2.5"},
        {[&] { car["wheels"].At(0).As<InRange<int, 1, 4>>(); },
         R"(wheels[0]: expected a whole number, found {"radius":"big"})"},
        {[&] { car["doors"].As<InRange<Vec2, 0.f, 1.f>>(); }, "doors: expected [x, y], found 2.5"},
        {[&] { car["mirror"].As<InRange<Vec2, 0.f, 1.f>>(); }, "mirror[1]: expected a number from 0 to 1, found 9"},
        {[&] {
             // The wheels are there, so the message has to name the key that is absent, together
             // with the description passed in.
             car.RequireKeys({"wheels", "seats"}, "a list of seats");
         },
         "car.json: seats: expected a list of seats, found nothing"},
        {[] { DataFile::Load("absent.json"); }, "absent.json: No such file"},
    };
    for (const auto& [read, message] : cases) {
        EXPECT_THAT(read, testing::ThrowsMessage<DataError>(testing::HasSubstr(message)));
    }
}
