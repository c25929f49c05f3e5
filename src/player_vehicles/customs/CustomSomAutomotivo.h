/*
 * Describes the boxes a trunk can hold and gives access to their save. There, "installed" is the
 * number of the box, and "soms" is an object keyed by that number as text, with "buy" and "skin"
 * for a box. Storing and showing are separate: a stored choice reaches the car through
 * SetSomFromData, which Reload calls.
 */
#pragma once

#include <string>
#include <vector>

#include "player_vehicles/customs/CustomItem.h"

namespace engine {
class MeshRenderer;
class SceneObject;
}  // namespace engine

namespace KorvelStudios::Vehicles::Customs {

struct SomTheme {
    engine::Color color, colorSec;
};

/// One loudspeaker box.
struct SomObject {
    std::string name;
    engine::Ref<VehicleCustomsCameraPreset> cameraPreset;
    // The cover is hidden while this box is on show.
    bool disableTrunkCover = true;
    engine::Ref<engine::SceneObject> gameObject;
    engine::Ref<engine::MeshRenderer> mesh;  ///< optional: what the themes colour
    std::vector<SomTheme> themes;
    int price = 0;

    void SetSkin(int index) const;
};

/// The sound system in the trunk. Boxes go by their number, and -1 is none.
class CustomSomAutomotivo : public CustomItem {
public:
    std::vector<SomObject> somObjects;
    engine::Ref<engine::SceneObject> TrunkCover;  ///< optional

    engine::Json NewData() const override;
    void Reload() override { SetSomFromData(); }
    bool CanModify() const override { return !somObjects.empty(); }

    void SetSomFromData();
    /// Shows without storing.
    void SetSom(int index, int skin);

    int currentInstalled() const;
    bool IsInstalled(int index) const { return currentInstalled() == index; }
    void SetInstall(int index) { Edit().Set("installed", index); }
    // Having no box needs no purchase, so a negative index counts as bought.
    bool IsPurchased(int index) const { return index < 0 || StoredBox(index)["buy"].AsInt() == 1; }
    void Purchase(int index) { EditBox(index).Set("buy", 1); }
    int GetSkinInstalled(int som_index) const { return Owns(som_index) ? StoredTheme(som_index) : 0; }
    void SaveSkin(int som_index, int skin_index);

private:
    void Prepare() override;
    bool Exists(int index) const { return index >= 0 && index < std::ssize(somObjects); }
    // Narrower than IsPurchased: -1 counts as bought but has no entry to hold a skin.
    bool Owns(int index) const { return index >= 0 && IsPurchased(index); }
    engine::Json StoredBox(int index) const { return Stored("soms")[std::to_string(index)]; }
    // Callers set values on the returned copy and nothing writes it back, so this relies on Json
    // copies sharing one object.
    engine::Json EditBox(int index) { return Edit()["soms"].AsObject()[std::to_string(index)].AsObject(); }
    int StoredTheme(int index) const;
};

}  // namespace KorvelStudios::Vehicles::Customs
