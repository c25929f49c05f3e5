/*
 * Runs the full-screen map: Open switches the camera on, shows its picture and takes over the back
 * button, Update turns the axes into panning and zooming, and Close undoes it. Other screens can
 * use OnPreviewMap to show the map without opening this one.
 */
#include "jobs_world/map/MapUI.h"

#include "engine/input/OnScreenInput.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "jobs_world/map/GameMap.h"
#include "jobs_world/map/MapMarkerWorld.h"
#include "jobs_world/map/WorldMapIcon.h"
#include "shell/flow/PauseGameManager.h"
#include "shell/menu/GameUI.h"
#include "shell/ui/PauseGameScreen.h"
#include "shell/ui/UITopBar.h"

using namespace engine;

namespace KorvelStudios::Game::Map {

constexpr float kPadDeadZone = 0.1f;

void MapUI::OnPanelCreate() {
    if (!instance) instance = this;
    panel->SetActive(false);
    object().SetActive(false);
}

void MapUI::Open() {
    if (!GameMap::instance) return;
    isOpen = true;
    locationName_ = locationNamePanel->GetInChildren<ui::Text>(Inactive::Include);
    PauseGameManager::UpdatePaused();
    object().SetActive(true);
    panel->SetActive(true);
    // Must come before the picture is read, because switching the camera on replaces its texture.
    OnPreviewMap(true);
    object().GetInChildren<ui::RawImage>()->SetTexture(GameMap::MapCamera()->Picture());
    locationNamePanel->SetActive(false);
    TakeOverBackButton();
}

void MapUI::TakeOverBackButton() {
    // Read before the bar's state is changed below, so that closing the map leaves a bar that was
    // already up.
    const bool hasTopbar = UITopBar::instance && UITopBar::instance->object().ActiveSelf();
    // The former handler is kept in the closure and put back after one press. The Ref is checked
    // because the map may be gone by then.
    GameUI::OnBackButtonPress = [map = Ref(this), hasTopbar, before = GameUI::OnBackButtonPress] {
        // Copied, because putting it back destroys this closure.
        auto restored = before;
        const bool closeTopBar = !hasTopbar;
        if (map) map->Close();
        if (closeTopBar) UITopBar::CloseTopBar();
        GameUI::OnBackButtonPress = std::move(restored);
    };
    UITopBar::SetTopBarState(UITopBar::topBarType::MoneyBackPlayer);
}

void MapUI::Close() {
    isOpen = false;
    PauseGameManager::UpdatePaused();
    GameMap::SetCameraMapEnabled(false);
    object().SetActive(false);
    panel->SetActive(false);
    // When the game is still paused through the pause screen, closing the map leads back to it.
    if (PauseGameScreen::Instance && PauseGameScreen::Instance->isPaused) PauseGameScreen::Instance->OpenNow();
}

void MapUI::OnPreviewMap(bool value) {
    GameMap::SetCameraMapEnabled(value);
    // Each switch-on starts at the minimap camera's position and the default range, whatever the
    // player last looked at.
    if (value && GameMap::MapCamera()) GameMap::MapCamera()->SetPositionFromMinimap();
}

void MapUI::ClickOnWorldMap() {
    if (instance) instance->locationNamePanel->SetActive(false);
}

float MapUI::PanSpeed(float range) {
    // Panning is faster the more is in view: 1.33 at range 200, 2.67 at 500 and 4 from 800 up.
    // MapPad::OnDrag divides by this same value, so a change here keeps drags exact.
    return Clamp01((range + 100.f) / 900.f) * 4.f;
}

void MapUI::RemoveMark() {
    MapMarkerWorld::DisableMarker();
}

void MapUI::OnClickIcon(const WorldMapIcon& icon) {
    // An icon without a name still moves the map, but leaves the name panel as it was.
    if (!icon.IconName.empty() && locationName_) {
        locationName_->SetText(icon.IconName);
        locationNamePanel->SetActive(true);
    }
    MoveMapTo(icon.transform().Position());
    MapMarkerWorld::DisableMarkerObj();
}

void MapUI::MoveMapTo(Vec3 worldPos) {
    if (const auto camera = GameMap::MapCamera()) camera->MoveTo({worldPos.x, worldPos.z});
}

void MapUI::Update() {
    const Ref<MapCamera> camera = GameMap::MapCamera();
    if (!isOpen || !camera) return;
    const Vec2 pad = OnScreenInput::Axes(kPadX, kPadY);
    // The dead zone only decides when the name panel goes away; smaller input still pans.
    if (Length(pad) > kPadDeadZone) locationNamePanel->SetActive(false);
    camera->MoveMapCamera(pad * PanSpeed(camera->m_camera->orthographicSize));
    camera->ZoomMap(OnScreenInput::Axis(kZoom));
    // Follows the flag and not the icon, so a marker hidden by a click on another icon can still
    // be removed.
    removeMarkButton->SetActive(MapMarkerWorld::markerEnabled);
}

}  // namespace KorvelStudios::Game::Map
