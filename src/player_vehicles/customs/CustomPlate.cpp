/*
 * Writes the licence text on the front and rear plates and switches the front ones on or off; Save
 * stores the text and the switch as they then stand.
 */
#include "player_vehicles/customs/CustomPlate.h"

#include "engine/render/WorldText.h"

namespace KorvelStudios::Vehicles::Customs {

using namespace engine;

Json CustomPlate::NewData() const {
    return Json::Object({{"text", "TRV2024"}, {"hideFront", false}});
}

void CustomPlate::Reload() {
    // Read before SetPlateVisual, which uses it to switch the front plates.
    isHideFrontPlate = Stored("hideFront").AsBool();
    SetPlateVisual(savedPlateText());
}

// Changes only the scene and currentPlateText; the save waits for Save.
void CustomPlate::SetPlateVisual(std::string plateText_value) {
    currentPlateText = std::move(plateText_value);
    for (const Ref<WorldText>& label : rearPlates)
        if (label) label->text = currentPlateText;
    for (const Ref<WorldText>& label : frontPlates) {
        if (!label) continue;
        label->text = currentPlateText;
        label->transform().Parent()->object().SetActive(!isHideFrontPlate);
    }
}

void CustomPlate::Save() {
    Edit().Set("text", currentPlateText);
    Edit().Set("hideFront", isHideFrontPlate);
}

}  // namespace KorvelStudios::Vehicles::Customs
