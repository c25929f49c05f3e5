/*
 * Shows the minimap while a minimap camera exists, and each frame decides whether the marker lies
 * far enough out to need an arrow on the rim. Opening and closing are passed on to the full map,
 * if there is one.
 */
#include "jobs_world/map/MinimapUI.h"

#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "jobs_world/map/GameMap.h"
#include "jobs_world/map/MapMarkerWorld.h"
#include "jobs_world/map/MapUI.h"

using namespace engine;

namespace KorvelStudios::Game::Map {
namespace {

constexpr float kEdgeMetres = 5.f;
// Canvas units from the middle: the arrow is thrown far out, and then held to a square.
constexpr float kThrow = 150.f, kRim = 80.f;

}  // namespace

void MinimapUI::OnCreate() {
    if (!instance) instance = this;
}

void MinimapUI::OpenMap() {
    if (MapUI::instance) MapUI::instance->Open();
}

void MinimapUI::CloseMap() {
    if (MapUI::instance) MapUI::instance->Close();
}

void MinimapUI::Update() {
    const Ref<MinimapCamera> minimap = MinimapCamera::Instance;
    map->SetActive(bool(minimap));
    if (!minimap) return;
    const Vec3 away = Flat(MapMarkerWorld::destination - minimap->transform().Position());
    // With a range of 100 m the arrow appears once the marker is more than 95 m away, slightly
    // before it leaves view.
    const bool needed =
        MapMarkerWorld::markerEnabled && Length(away) > minimap->m_camera->orthographicSize - kEdgeMetres;
    if (needed) {
        const Vec2 onMap = ClampLength(minimap->transform().InverseTransformDirection(away * 100.f), kThrow);
        // Clamping each axis makes the rim square: a diagonal throw of about (106, 106) ends at
        // (80, 80), a straight one at (0, 80).
        destinationIcon->SetAnchoredPosition(glm::clamp(onMap, -kRim, kRim));
    }
    destinationIcon->object().SetActive(needed);
}

}  // namespace KorvelStudios::Game::Map
