/*
 * Reads the workshop's JSON into one catalogue and adds the rims, which come from RimDesigns()
 * instead of that file. Read fills the part sets before the levels, because an option may name a
 * part set and is checked against the sets already read. Keys are checked through a std::set: an
 * insert that finds the key taken fails its Require. Shared keeps one catalogue for the whole run.
 */
#include "content/vehicles/WorkshopCatalogue.h"

#include <set>

#include "art/vehicles/VehicleMaterials.h"
#include "content/vehicles/VehicleLooks.h"
#include "engine/data/DataFile.h"

namespace content {

using namespace engine;
namespace Customs = KorvelStudios::Vehicles::Customs;

namespace {

/// Metres: a rim that is dished deeper than this pushes the brake back.
constexpr float kBrakeClearance = 0.03f;

// Two prices at this limit still add up inside a 32-bit int: 2,000,000,000 against a largest value
// of 2,147,483,647.
constexpr int kMostMoney = 1'000'000'000;

/// Saves keep a set's fitted part and its purchases beside the parts' own keys.
bool IsReservedPartKey(std::string_view key) {
    return key == "installed" || key == "default" || key == "default_part";
}

void ReadPartSets(const DataNode& file, WorkshopCatalogue& catalogue) {
    std::set<std::string> itemKeys(std::begin(WorkshopCatalogue::kFixedItems),
                                   std::end(WorkshopCatalogue::kFixedItems));
    itemKeys.insert(WorkshopCatalogue::kSteeringWheelSet);
    for (const DataNode& set : file["partSets"].Items()) {
        const DataNode key = set["key"];
        // The set starts with the fixed items and the steering-wheel set, so a part set called
        // "plate" or "Volante" is refused just like one whose key an earlier set took.
        key.Require(itemKeys.insert(key.Text()).second, "a key that no other item or set has");
        catalogue.partSets.push_back({key.Text(), set["name"].Text()});
        // Starts empty for each set: part keys need to differ only within their own set.
        std::set<std::string> partKeys;
        for (const DataNode& part : set["parts"].Items()) {
            const DataNode partKey = part["key"];
            partKey.Require(!IsReservedPartKey(partKey.Text()) && partKeys.insert(partKey.Text()).second,
                            "a part key of its own, other than \"installed\", \"default\" and \"default_part\"");
            // A part without a price costs 0; a price that is given must lie between 0 and
            // kMostMoney.
            catalogue.partSets.back().parts.push_back(
                {partKey.Text(), part["name"].Text(), part.Has("price") ? part["price"].Int(0, kMostMoney) : 0});
        }
    }
}

WorkshopCatalogue::Option ReadOption(const DataNode& node, const std::set<std::string>& items,
                                     const std::set<std::string>& screens) {
    WorkshopCatalogue::Option option{node["name"].Text(), node["icon"].Or(""), node["item"].Or(""),
                                     node["screen"].Text()};
    if (node.Has("item")) node["item"].Require(items.contains(option.item), "the key of a customs item or part set");
    // The screen is required, unlike the item, and may be a level's key, which is how one level
    // leads to another.
    node["screen"].Require(screens.contains(option.screen), "an item screen or the key of a level");
    return option;
}

/// The category tree of the workshop's carousel.
void ReadLevels(const DataNode& file, WorkshopCatalogue& catalogue) {
    std::set<std::string> items(std::begin(WorkshopCatalogue::kFixedItems), std::end(WorkshopCatalogue::kFixedItems));
    for (const auto& set : catalogue.partSets) items.insert(set.key);
    items.insert(WorkshopCatalogue::kSteeringWheelSet);
    // Item screens and levels share one set of names, so a level cannot be called "paint": an
    // option's screen would then have two meanings.
    std::set<std::string> screens(std::begin(WorkshopCatalogue::kScreens), std::end(WorkshopCatalogue::kScreens));
    const std::vector<DataNode> levels = file["levels"].Items();
    file["levels"].Require(!levels.empty(), "at least one level");
    // All level keys are gathered before any option is read, so that an option can lead to a level
    // further down the file.
    for (const DataNode& level : levels)
        level["key"].Require(screens.insert(level["key"].Text()).second, "a level key of its own");
    for (const DataNode& level : levels) {
        WorkshopCatalogue::Level read{level["key"].Text(), level["title"].Text()};
        for (const DataNode& option : level["options"].Items())
            read.options.push_back(ReadOption(option, items, screens));
        for (const DataNode& button : level["buttons"].OptionalItems())
            read.buttons.push_back(ReadOption(button, items, screens));
        catalogue.levels.push_back(std::move(read));
    }
}

}  // namespace

WorkshopCatalogue WorkshopCatalogue::Read(const DataNode& file) {
    WorkshopCatalogue catalogue;
    ReadPartSets(file, catalogue);
    ReadLevels(file, catalogue);
    for (const DataNode& box : file["speakerBoxes"].Items())
        catalogue.speakerBoxes.push_back({box["name"].Text(), box["price"].Int(1, kMostMoney), box["woofers"].Int(1, 3),
                                          box["horns"].Int(0, 6), box["keepsCover"].Or(false)});
    for (const DataNode& theme : file["speakerThemes"].Items())
        catalogue.speakerThemes.push_back({theme.At(0).As<Color>(), theme.At(1).As<Color>()});

    auto rims = std::make_shared<Customs::VehicleWheelsDatabase>();
    // The last value is never above zero: a dish of 0.05 gives 0.03 - 0.05 = -0.02, while a dish
    // of 0.01 would give +0.02 and is cut to 0.
    for (const art::RimDesign& rim : RimDesigns())
        rims->wheels.push_back({rim.name, rim.price, RimTemplate(rim), std::min(kBrakeClearance - rim.dish, 0.f)});
    catalogue.rims = std::move(rims);
    return catalogue;
}

const WorkshopCatalogue& WorkshopCatalogue::Shared() {
    // If reading throws, the static stays uninitialised and the next call reads the file again.
    static const WorkshopCatalogue catalogue = Read(DataFile::Load("vehicles/workshop.json"));
    return catalogue;
}

Template RimTemplate(const art::RimDesign& rim) {
    // The design is captured by value, so the template does not depend on how long the caller's
    // `rim` lives.
    return {rim.id, [rim](SceneObject& root) {
                AddShadowless(root, art::RimMesh(rim), {art::VehicleMaterials::Shared().wheel});
            }};
}

}  // namespace content
