/*
 * Turns taps, drags, the wheel, keys and the gamepad into map input. Movement goes into on-screen
 * axes that MapUI reads each frame, while a tap goes straight to the marker and to MapUI.
 */
#include "jobs_world/map/MapControls.h"

#include "engine/input/Input.h"
#include "engine/input/OnScreenInput.h"
#include "engine/render/Camera.h"
#include "jobs_world/map/GameMap.h"
#include "jobs_world/map/MapMarkerWorld.h"
#include "jobs_world/map/MapUI.h"

using namespace engine;

namespace KorvelStudios {

using namespace Game::Map;

namespace {

constexpr float kLongestTap = 1.f;  // seconds of game time
constexpr float kZoomPerNotch = 6.f;
// What keys and sticks add up to over a second. The axes count once a frame, whatever the frame rate.
constexpr float kPanPerSecond = 30.f, kZoomPerSecond = 60.f;

void Pan(Vec2 amount) {
    OnScreenInput::NudgeAxis(MapUI::kPadX, amount.x);
    OnScreenInput::NudgeAxis(MapUI::kPadY, amount.y);
}

}  // namespace

void MapMarkerButton::OnPointerDown(const ui::PointerEvent&) {
    hasDrag_ = false;
    lastTime_ = Time::Now();
}

void MapMarkerButton::OnPointerUp(const ui::PointerEvent& event) {
    // A press counts as a tap only if it never dragged, lasted a second at most and the full map
    // is on.
    if (hasDrag_ || Time::Now() - lastTime_ > kLongestTap || !MapParameters::MapEnabled()) return;
    const Vec3 point = GameMap::MapCamera()->m_camera->ScreenToWorldPoint({event.position, 0.f});
    MapMarkerWorld::MarkerAtPosition(point);
    MapUI::ClickOnWorldMap();
    MapUI::onMapClickPoint(point);
}

void MapPad::OnDrag(const ui::PointerEvent& event) {
    if (!MapParameters::MapEnabled()) return;
    const Camera& camera = *GameMap::MapCamera()->m_camera;
    // orthographicSize is half the view's height, so this is metres per pixel times the drag: at
    // range 500 on 1000 pixels, 20 pixels are 20 metres.
    const Vec2 metres = event.delta * (2.f * camera.orthographicSize / float(camera.PixelSize().y));
    // Divides by the factors that MapUI and MapCamera multiply by later, so they cancel out. The
    // 20 metres become 20 / (10 * 2.67) = 0.75 on the axis, and 20 metres again on the map. The
    // minus moves the camera against the finger.
    Pan(-metres / (MapCamera::kStep * MapUI::PanSpeed(camera.orthographicSize)));
}

void MapPad::OnScroll(const ui::PointerEvent& event) {
    OnScreenInput::NudgeAxis(MapUI::kZoom, event.scroll.y * kZoomPerNotch);
}

void MapPad::Update() {
    Pan(Vec2(Input::AxisRaw("Horizontal"), Input::AxisRaw("Vertical")) * (kPanPerSecond * Time::RealDelta()));
    float zoom = float(Input::KeyHeld(Key::E)) - float(Input::KeyHeld(Key::Q));
    if (const Gamepad* pad = Input::CurrentGamepad()) zoom += pad->RightTrigger() - pad->LeftTrigger();
    // Holding E adds up to 60 in a second, which is 600 metres of range: from 800 to 200.
    OnScreenInput::NudgeAxis(MapUI::kZoom, zoom * kZoomPerSecond * Time::RealDelta());
}

void MapZoomButton::OnPointerDown(const ui::PointerEvent&) {
    OnScreenInput::SetAxis(this, MapUI::kZoom, direction_);
}

// Also covers a button that is hidden while held, which would otherwise keep its axis set.
void MapZoomButton::OnDisable() {
    OnScreenInput::Release(this);
}

}  // namespace KorvelStudios
