/*
 * Shows and hides the body parts of one set and keeps the player's choice in the save.
 * Alternatives store one key under "installed", while add-ons have an "installed" flag under their
 * own keys; "isPurchased" lies under the part's key in both cases. SetEnable only shows,
 * SetInstalled only stores, and EnableOnlyFromData brings the car back to what is stored.
 */
#include "player_vehicles/customs/EnablePart.h"

#include "player_vehicles/Hooks.h"
#include "player_vehicles/customs/VehicleCustomsDatabase.h"

namespace KorvelStudios::Vehicles::Customs {

using namespace engine;

namespace {

constexpr const char* kFactoryAlternative = "default";
constexpr const char* kFactoryAddOn = "default_part";

}  // namespace

void EnablePart::EnablePartObject::SetEnableObject(bool value) const {
    for (const Ref<SceneObject>& object : objects) {
        if (!object) continue;
        object->SetActive(value);
        // Called once the object is on, and again whenever it is shown, even if it was on already.
        if (value) PlayerVehicleHooks::OnPartShown(*object);
    }
}

const EnablePart::EnablePartObject* EnablePart::FirstDefault() const {
    const auto found = std::ranges::find(itens, true, &EnablePartObject::defaultPart);
    return found == itens.end() ? nullptr : &*found;
}

std::string EnablePart::AddOnKey(int index) const {
    return index < 0 ? kFactoryAddOn : itens.at(index).key;
}

Json EnablePart::NewData() const {
    const EnablePartObject* factory = FirstDefault();
    if (multiParts)
        return Json::Object({{factory ? factory->key : kFactoryAddOn, Json::Object({{"installed", true}})}});
    return Json::Object({{"installed", factory ? factory->key : kFactoryAlternative}});
}

void EnablePart::Prepare() {
    // Add-ons are not checked, and "default" is valid without a part of that key.
    if (!multiParts && installedIndex() < 0 && Stored("installed").AsText() != kFactoryAlternative)
        ReportUnknown("installed", Stored("installed"));
}

int EnablePart::installedIndex() const {
    const std::string key = Stored("installed").AsText();
    const auto found = std::ranges::find(itens, key, &EnablePartObject::key);
    // -1 covers both "default" and a key that no part has; a caller that must tell them apart
    // reads the text again.
    return key == kFactoryAlternative || found == itens.end() ? -1 : int(found - itens.begin());
}

void EnablePart::HideAll() const {
    for (const EnablePartObject& part : itens) part.SetEnableObject(false);
}

void EnablePart::SetEnable(int index) {
    if (!multiParts) {
        HideAll();
        // Ends as soon as index is set: with default parts at 0 and 2, -1 becomes 2. Add-ons skip
        // this block, so none are hidden and a negative index shows nothing.
        for (int i = int(itens.size()) - 1; i >= 0 && index < 0; --i)
            if (itens[i].defaultPart) index = i;
    }
    if (index >= 0 && index < std::ssize(itens)) itens[index].SetEnableObject(true);
}

void EnablePart::EnableOnlyDefaultPart() {
    HideAll();
    if (const EnablePartObject* factory = FirstDefault()) factory->SetEnableObject(true);
}

void EnablePart::EnableOnlyFromData() {
    if (!multiParts) return SetEnable(installedIndex());
    HideAll();
    for (int i = 0; i < std::ssize(itens); ++i)
        if (IsInstalled(i)) itens[i].SetEnableObject(true);
}

bool EnablePart::IsInstalled(int index) const {
    if (multiParts) return Stored(AddOnKey(index))["installed"].AsBool();
    const int installed = installedIndex();
    // The factory state also holds when a default part is stored by its own key.
    if (index < 0) return installed < 0 || itens[installed].defaultPart;
    // A key that no part has reads as the factory's part.
    const bool unknown = installed < 0 && Stored("installed").AsText() != kFactoryAlternative;
    return unknown ? itens.at(index).defaultPart : installed == index;
}

bool EnablePart::IsPurchased(int index) const {
    return index < 0 || itens.at(index).defaultPart || Stored(itens[index].key)["isPurchased"].AsBool();
}

void EnablePart::SetInstalled(int index) {
    if (multiParts) {
        // Leaves the other add-ons on, whereas an alternative replaces the stored key.
        Edit()[AddOnKey(index)].AsObject().Set("installed", true);
    } else {
        Edit().Set("installed", index < 0 ? kFactoryAlternative : itens.at(index).key);
    }
}

void EnablePart::Uninstall(int index) {
    if (multiParts) Edit()[AddOnKey(index)].AsObject().Set("installed", false);
    // For alternatives nothing was stored above, so this only takes off a part that was shown
    // without being installed.
    EnableOnlyFromData();
}

// A group "Body" with a key named "Hood" gives the label "Body/Hood".
std::vector<CustomsEnableObjects::KeyChoice> CustomsEnableObjects::GetMainKey() {
    std::vector<KeyChoice> choices;
    for (const VehicleCustomsKeyData& group : VehicleCustomsDatabase::Instance()->customsKeys)
        for (const VehicleCustomsKeyData::Key& key : group.keys)
            choices.push_back({group.name + "/" + key.nameIdentifique, key.key});
    return choices;
}

}  // namespace KorvelStudios::Vehicles::Customs
