#pragma once

#include "player_vehicles/customs/CustomSomAutomotivo.h"
#include "player_vehicles/customs/VehicleWheelsManager.h"

namespace art {
struct RimDesign;
}

namespace content {

/// What the workshop sells for every vehicle: assets/vehicles/workshop.json and rims.json.
struct WorkshopCatalogue {
    struct Part {
        std::string key, name;
        int price = 0;
    };
    struct PartSet {
        std::string key, name;
        std::vector<Part> parts;  ///< the factory's first
    };
    struct SpeakerBox {
        std::string name;
        int price = 0, woofers = 0, horns = 0;
        bool keepsCover = false;
    };

    std::vector<PartSet> partSets;
    std::vector<SpeakerBox> speakerBoxes;
    std::vector<KorvelStudios::Vehicles::Customs::SomTheme> speakerThemes;
    std::shared_ptr<const KorvelStudios::Vehicles::Customs::VehicleWheelsDatabase> rims;

    /// Read on first use.
    static const WorkshopCatalogue& Shared();
};

/// Named by the rim's id.
engine::Template RimTemplate(const art::RimDesign& rim);

}  // namespace content
