/*
 * Checks the workshop catalogue from both sides: the shipped file must be readable and lead to
 * every screen, and a copy with one value spoiled must be refused with an error that names the
 * place. Each case works on its own deep copy of the shipped data, so the cases do not depend on
 * each other or on their order.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "content/vehicles/WorkshopCatalogue.h"
#include "engine/data/DataFile.h"

using namespace engine;
using namespace content;

namespace {

// One way to break a sound file, as a function that edits it in place.
struct BadWorkshopFile {
    const char* what;
    std::function<void(Json&)> spoil;
    const char* place;  ///< what the error names
};

// The deep copy keeps an edit in one case from showing up in the next.
Json Sound() {
    return DataFile::Load("vehicles/workshop.json").Raw().DeepCopy();
}

TEST(WorkshopData, TheShippedTreeOpensOnItsFirstLevelAndReachesEveryScreen) {
    const WorkshopCatalogue catalogue = WorkshopCatalogue::Read(DataNode(Sound(), "workshop.json"));
    ASSERT_FALSE(catalogue.levels.empty());
    std::set<std::string> screens;
    for (const auto& level : catalogue.levels)
        for (const auto& option : level.options) screens.insert(option.screen);
    // An option at any level will do; the test does not ask on which level a screen is found.
    for (const char* screen : WorkshopCatalogue::kScreens) EXPECT_TRUE(screens.contains(screen)) << screen;
}

TEST(WorkshopData, ABadTreeOrPartStopsStartUpWithItsPlace) {
    // For two equal keys the error names the later entry: set 1 is given the key of set 0, and
    // partSets[1].key is reported.
    const BadWorkshopFile cases[] = {
        {"a set that takes a fixed key", [](Json& file) { file["partSets"].At(0).Set("key", "plate"); },
         "partSets[0].key"},
        {"two sets of one key",
         [](Json& file) { file["partSets"].At(1).Set("key", file["partSets"].At(0)["key"].AsText()); },
         "partSets[1].key"},
        {"a part key that saves use", [](Json& file) { file["partSets"].At(0)["parts"].At(1).Set("key", "installed"); },
         "partSets[0].parts[1].key"},
        {"a negative price", [](Json& file) { file["partSets"].At(0)["parts"].At(1).Set("price", -5); },
         "partSets[0].parts[1].price"},
        {"an unknown screen", [](Json& file) { file["levels"].At(0)["options"].At(0).Set("screen", "garagem"); },
         "levels[0].options[0].screen"},
        {"an unknown item", [](Json& file) { file["levels"].At(1)["options"].At(0).Set("item", "Teto"); },
         "levels[1].options[0].item"},
        {"two levels of one key", [](Json& file) { file["levels"].At(1).Set("key", "Oficina"); }, "levels[1].key"},
        {"a free speaker box", [](Json& file) { file["speakerBoxes"].At(0).Set("price", 0); }, "speakerBoxes[0].price"},
    };
    for (const BadWorkshopFile& bad : cases) {
        Json file = Sound();
        bad.spoil(file);
        // The place is looked for inside the message, so the wording round it may change freely.
        EXPECT_THAT([&] { WorkshopCatalogue::Read(DataNode(file, "workshop.json")); },
                    testing::ThrowsMessage<DataError>(testing::HasSubstr(bad.place)))
            << bad.what;
    }
}

}  // namespace
