#pragma once

#include "player_vehicles/customs/CustomSomAutomotivo.h"
#include "player_vehicles/customs/VehicleWheelsManager.h"

namespace engine {
class DataNode;
}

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
    /// One entry of a level of the category carousel, or one of its quick buttons.
    struct Option {
        std::string name, icon;
        std::string item;    ///< customs item key, or empty
        std::string screen;  ///< an item screen's name or another level's key
    };
    struct Level {
        std::string key, title;
        std::vector<Option> options, buttons;
    };
    struct SpeakerBox {
        std::string name;
        int price = 0, woofers = 0, horns = 0;
        bool keepsCover = false;
    };

    /// The names of the item screens that an option may open.
    static constexpr const char* kScreens[] = {"paint", "wheels", "suspension", "plate", "parts", "audio"};
    /// The keys of the items that every car has.
    static constexpr const char* kFixedItems[] = {"AudioSystem", "wheels",      "suspensions", "BodyPaint",
                                                  "glassColor",  "wheelsPaint", "brakePaint",  "plate"};
    /// The set of steering-wheel models, whose parts come from the cabin's models rather than from this file.
    static constexpr const char* kSteeringWheelSet = "Volante";

    std::vector<PartSet> partSets;
    std::vector<Level> levels;  ///< the first is where the workshop opens
    std::vector<SpeakerBox> speakerBoxes;
    std::vector<KorvelStudios::Vehicles::Customs::SomTheme> speakerThemes;
    std::shared_ptr<const KorvelStudios::Vehicles::Customs::VehicleWheelsDatabase> rims;

    /// Read on first use.
    static const WorkshopCatalogue& Shared();
    /// Throws a DataError for a bad file.
    static WorkshopCatalogue Read(const engine::DataNode& file);
};

/// Named by the rim's id.
engine::Template RimTemplate(const art::RimDesign& rim);

}  // namespace content
