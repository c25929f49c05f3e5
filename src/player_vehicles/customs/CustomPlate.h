#pragma once

#include <string>
#include <vector>

#include "player_vehicles/customs/CustomItem.h"

namespace engine {
class WorldText;
}

namespace KorvelStudios::Vehicles::Customs {

/// The licence plates.
class CustomPlate : public CustomItem {
public:
    std::vector<engine::Ref<engine::WorldText>> rearPlates;
    std::vector<engine::Ref<engine::WorldText>> frontPlates;  ///< each label's parent is the plate that can be hidden
    std::string currentPlateText;
    bool isHideFrontPlate = false;

    engine::Json NewData() const override;
    void Reload() override;

    std::string savedPlateText() const { return Stored("text").AsText(); }
    void SetPlateVisual(std::string plateText_value);
    void Save();
};

}  // namespace KorvelStudios::Vehicles::Customs
