/*
 * Shows one loudspeaker box at a time in its stored theme, or none. Numbers from the save are
 * checked against somObjects and fall back to no box and theme 0, whereas SetSom and SetSkin take
 * their arguments as given and can throw on one past the end.
 */
#include "player_vehicles/customs/CustomSomAutomotivo.h"

#include "engine/render/MeshRenderer.h"

namespace KorvelStudios::Vehicles::Customs {

using namespace engine;

void SomObject::SetSkin(int index) const {
    if (!mesh || themes.empty()) return;
    mesh->overrides.SetColor("_Color", themes.at(index).color);
    mesh->overrides.SetColor("_ColorSec", themes.at(index).colorSec);
}

Json CustomSomAutomotivo::NewData() const {
    return Json::Object({{"installed", -1}, {"soms", Json::Object()}});
}

void CustomSomAutomotivo::Prepare() {
    const int box = currentInstalled();
    // A stored 5 with three boxes reads as -1, so the mismatch is reported; a stored -1 matches.
    if (Stored("installed").AsInt() != box) ReportUnknown("installed", Stored("installed"));
    if (box >= 0 && StoredBox(box)["skin"].AsInt() != StoredTheme(box)) ReportUnknown("skin", StoredBox(box)["skin"]);
}

int CustomSomAutomotivo::currentInstalled() const {
    const int box = Stored("installed").AsInt();
    return Exists(box) ? box : -1;
}

int CustomSomAutomotivo::StoredTheme(int index) const {
    const int theme = StoredBox(index)["skin"].AsInt();
    // 0 also stands for a box without themes, where SetSkin then does nothing.
    return Exists(index) && theme >= 0 && theme < std::ssize(somObjects[index].themes) ? theme : 0;
}

void CustomSomAutomotivo::SetSomFromData() {
    SetSom(currentInstalled(), StoredTheme(currentInstalled()));
}

void CustomSomAutomotivo::SetSom(int index, int skin) {
    for (int i = 0; i < std::ssize(somObjects); ++i) somObjects[i].gameObject->SetActive(i == index);
    if (index >= 0) somObjects.at(index).SetSkin(skin);
    // The negative index is tested first, so that somObjects is not read at -1.
    if (TrunkCover) TrunkCover->SetActive(index < 0 || !somObjects[index].disableTrunkCover);
}

void CustomSomAutomotivo::SaveSkin(int som_index, int skin_index) {
    // A skin chosen for a box not yet bought is not stored.
    if (Owns(som_index)) EditBox(som_index).Set("skin", skin_index);
}

}  // namespace KorvelStudios::Vehicles::Customs
