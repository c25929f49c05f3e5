#include "content/vehicles/WorkshopCatalogue.h"

#include "art/vehicles/VehicleMaterials.h"
#include "content/vehicles/VehicleLooks.h"
#include "engine/data/DataFile.h"

namespace content {

using namespace engine;
namespace Customs = KorvelStudios::Vehicles::Customs;

namespace {

/// Metres: a rim that is dished deeper than this pushes the brake back.
constexpr float kBrakeClearance = 0.03f;

WorkshopCatalogue Read() {
    const DataNode file = DataFile::Load("vehicles/workshop.json");
    WorkshopCatalogue catalogue;
    for (const DataNode& set : file["partSets"].Items()) {
        catalogue.partSets.push_back({set["key"].Text(), set["name"].Text()});
        for (const DataNode& part : set["parts"].Items())
            catalogue.partSets.back().parts.push_back({part["key"].Text(), part["name"].Text(), part["price"].Or(0)});
    }
    for (const DataNode& box : file["speakerBoxes"].Items())
        catalogue.speakerBoxes.push_back({box["name"].Text(), box["price"].Int(), box["woofers"].Int(1, 3),
                                          box["horns"].Int(0, 6), box["keepsCover"].Or(false)});
    for (const DataNode& theme : file["speakerThemes"].Items())
        catalogue.speakerThemes.push_back({theme.At(0).As<Color>(), theme.At(1).As<Color>()});

    auto rims = std::make_shared<Customs::VehicleWheelsDatabase>();
    for (const art::RimDesign& rim : RimDesigns())
        rims->wheels.push_back({rim.name, rim.price, RimTemplate(rim), std::min(kBrakeClearance - rim.dish, 0.f)});
    catalogue.rims = std::move(rims);
    return catalogue;
}

}  // namespace

const WorkshopCatalogue& WorkshopCatalogue::Shared() {
    static const WorkshopCatalogue catalogue = Read();
    return catalogue;
}

Template RimTemplate(const art::RimDesign& rim) {
    return {rim.id, [rim](SceneObject& root) {
                AddShadowless(root, art::RimMesh(rim), {art::VehicleMaterials::Shared().wheel});
            }};
}

}  // namespace content
