/*
 * Registers what the jobs need before a scene runs: the passenger catalogue, the map icons and the
 * screen builders for each sheet. The catalogue is read from its data file once, on first use, and
 * serves both the asset loader and CheckPassengers. AddJobs is separate, as it puts the job loop
 * into the scene being built.
 */
#include "content/jobs/Jobs.h"

#include "art/people/People.h"
#include "content/jobs/JobScreens.h"
#include "content/map/MapIcons.h"
#include "content/ui/RootScreens.h"
#include "engine/core/Assets.h"
#include "engine/data/DataFile.h"
#include "jobs_world/jobs/JobsManager.h"
#include "jobs_world/taxi/NPC.h"
#include "jobs_world/taxi/TaxiPassengersData.h"

using namespace engine;
using namespace KorvelStudios;

namespace content {
namespace {

Passenger ReadPassenger(const DataNode& entry) {
    const std::string look = entry["look"].Text();
    // An unknown look is reported while the file is read, not when that passenger is first built.
    entry["look"].Require(art::People::HasLook(look), "a look of characters/looks.json");
    // The look is captured by copy, because the recipe outlives this function and its local
    // string.
    const auto build = [look](SceneObject& root) {
        art::People::Build(root, look, art::People::kHailing);
        root.Add<NPC>();
    };
    return {entry["name"].Text(), entry["lastName"].Text(), {"passenger", build}};
}

const TaxiPassengersData& Passengers() {
    // A function-local static: the lambda runs on the first call only, and later calls get the
    // same catalogue.
    static const TaxiPassengersData catalogue = [] {
        TaxiPassengersData read;
        const DataNode passengers = DataFile::Load("jobs/passengers.json")["passengers"];
        for (const DataNode& entry : passengers.Items()) read.passengers.push_back(ReadPassenger(entry));
        passengers.Require(!read.passengers.empty(), "at least one passenger");
        return read;
    }();
    return catalogue;
}

void RegisterDeliveryIcons() {
    constexpr Color kWarmOrange = Color::Hex(0xF28C28);
    RegisterMapIcon("FoodPoint",
                    {.symbol = "fastfood", .color = kWarmOrange, .name = "Coleta de comida", .canHide = false});
    RegisterMapIcon(
        "EntregaPoint",
        {.symbol = "inventory_2", .color = Colors().info, .name = "Coleta de encomendas", .canHide = false});
}

}  // namespace

void RegisterJobs() {
    // The lambda's deduced return type drops the reference, so it returns a copy and the shared
    // catalogue stays unchanged.
    Assets::Register<TaxiPassengersData>(TaxiPassengersData::kAssetName, [] { return Passengers(); });

    RegisterMapIcon("PassengerPoint",
                    {.symbol = "hail", .color = Colors().accent, .name = "Passageiro", .canHide = false});
    RegisterMapIcon("PassengerExitPoint",
                    {.symbol = "flag", .color = Colors().positive, .name = "Destino", .canHide = false});
    RegisterDeliveryIcons();

    // BuildTaxiScreens and BuildEnergyScreens look up components that their HUD builders create,
    // so each HUD builder is registered ahead of its screens.
    AddRootScreen(Sheet::Hud, BuildTabletButton);
    AddRootScreen(Sheet::Hud, BuildTaxiHud);
    AddRootScreen(Sheet::Menus, BuildTablet);
    AddRootScreen(Sheet::Menus, BuildTaxiScreens);
    AddRootScreen(Sheet::Hud, BuildDeliveryHud);
    AddRootScreen(Sheet::Menus, BuildDeliveryScreens);
    AddRootScreen(Sheet::Hud, BuildEnergyHud);
    AddRootScreen(Sheet::Menus, BuildEnergyScreens);
    AddRootScreen(Sheet::Popups, BuildTutorialOverlay);
}

// The result is dropped: the call only forces the read, so that its checks run now.
void CheckPassengers() {
    (void)Passengers();
}

void AddJobs() {
    SceneObject::Create("Jobs").Add<JobsManager>();
}

}  // namespace content
