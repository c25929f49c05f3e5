/*
 * Offers rims and sizes for a car's wheels, with -1 standing for the factory rim. Selecting
 * changes the car and the current choice only; SetPurchased and SetInstalled store that choice.
 * Reload selects the installed values again, which drops the preview.
 */
#include "player_vehicles/customs/CustomItemWheel.h"

#include "player_vehicles/customs/VehicleWheelsManager.h"

namespace KorvelStudios::Vehicles::Customs {

using namespace engine;

Json CustomItemWheel::NewData() const {
    // Load calls this, so vehicleWheels must be set before then.
    return Json::Object({{"current_wheel", -1}, {"wheel_size", vehicleWheels->defaultSize}, {"saved", Json::Object()}});
}

void CustomItemWheel::Prepare() {
    // GetInstalled turns an unknown rim into -1, so a difference means the stored one isn't on
    // offer. With 5 rims, a stored 7 is reported, while a stored -1 is not.
    if (Stored("current_wheel").AsInt() != GetInstalled().wheel)
        ReportUnknown("current_wheel", Stored("current_wheel"));
}

bool CustomItemWheel::CanShow(std::string_view key, float number) const {
    constexpr float kSmallest = 1.f, kLargest = 3.f;  // tens of inches
    // 1.8 means 18 inches. A stored 4 counts as damaged, and Stored then gives the default size.
    return key != "wheel_size" || (number >= kSmallest && number <= kLargest);
}

void CustomItemWheel::Reload() {
    const Choice installed = GetInstalled();
    SelectSize(installed.size);
    SelectWheel(installed.wheel);
}

void CustomItemWheel::SelectSize(float size) {
    vehicleWheels->SetSize(currentSize = size);
}

void CustomItemWheel::SelectWheel(int i) {
    vehicleWheels->SetWheel(currentWheel = i);
}

void CustomItemWheel::SetDefaultWheelSize() {
    // Leaves currentSize alone, so the selected size is still the one that IsInstalled compares
    // and SetInstalled stores.
    vehicleWheels->SetSize(vehicleWheels->defaultSize);
}

int CustomItemWheel::wheelCount() const {
    return vehicleWheels->presetDatabase ? int(vehicleWheels->presetDatabase->wheels.size()) : 0;
}

bool CustomItemWheel::IsPurchased() const {
    // The factory rim counts as owned. For the others the presence of the key decides, not its
    // value.
    return currentWheel < 0 || Stored("saved").Has(std::to_string(currentWheel));
}

void CustomItemWheel::SetPurchased() {
    // The key is the rim's index as text, so reordering the database would change which rims are
    // owned.
    Edit()["saved"].AsObject().Set(std::to_string(currentWheel), true);
}

bool CustomItemWheel::IsInstalled() const {
    const Choice installed = GetInstalled();
    return installed.wheel == currentWheel && Approximately(installed.size, currentSize);
}

// Stores the current selection, so SelectWheel and SelectSize must have run before.
void CustomItemWheel::SetInstalled(int, float) {
    Edit().Set("current_wheel", currentWheel);
    Edit().Set("wheel_size", currentSize);
}

CustomItemWheel::Choice CustomItemWheel::GetInstalled() const {
    const int wheel = Stored("current_wheel").AsInt();
    // Without a database the count is 0, so every stored rim becomes -1 and the price and name
    // lookups never touch the database for it.
    return {wheel >= 0 && wheel < wheelCount() ? wheel : -1, Stored("wheel_size").AsFloat()};
}

int CustomItemWheel::GetWheelPrice() const {
    return currentWheel < 0 ? 0 : vehicleWheels->presetDatabase->wheels.at(currentWheel).price;
}

std::string CustomItemWheel::GetWheelName() const {
    return currentWheel < 0 ? "De Fabrica" : vehicleWheels->presetDatabase->wheels.at(currentWheel).name;
}

}  // namespace KorvelStudios::Vehicles::Customs
