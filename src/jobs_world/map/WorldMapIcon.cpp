/*
 * Keeps an icon at map height, facing down and sized by the zoom, and answers taps that land near
 * it. It listens for taps only while enabled, and passes an accepted one to the map screen before
 * firing its own event.
 */
#include "jobs_world/map/WorldMapIcon.h"

#include "engine/render/SpriteRenderer.h"
#include "jobs_world/map/MapMarkerWorld.h"
#include "jobs_world/map/MapUI.h"
#include "shell/Layers.h"

using namespace engine;

namespace KorvelStudios::Game::Map {
namespace {

// Metres
constexpr float kClickRadius = 75.f;
constexpr float kSmallestOnMap = 20.f, kSmallestOnMinimap = 10.f;
constexpr float kFocusedSize = 1.2f;

}  // namespace

void WorldMapIcon::Start() {
    object().SetLayer(Layers::kMapIcons);
    sprites_ = object().GetAllInChildren<SpriteRenderer>();
    MapItem::Start();
    Level();
}

void WorldMapIcon::OnEnable() {
    MapItem::OnEnable();
    Level();
    MapUI::onMapClickPoint.Connect(this, &WorldMapIcon::OnMapClick);
}

void WorldMapIcon::OnDisable() {
    MapUI::onMapClickPoint.Disconnect(this);
    MapItem::OnDisable();
}

void WorldMapIcon::Level() {
    transform().SetPosition(AtHeight(transform().Position(), kIconHeight));
}

float WorldMapIcon::Size() const {
    const float base = MapParameters::WorldMapIconScale;
    if (MapParameters::MapEnabled())
        return std::max(base * scaleFactor, kSmallestOnMap) * (focused ? kFocusedSize : 1.f);
    // With a base of 30 and a factor of 0.5, the full map gives 20, the floor, or 24 when focused,
    // and the minimap 19.5. Here a factor above 1 adds nothing.
    return std::max(base * (0.3f + 0.7f * Clamp01(scaleFactor)), kSmallestOnMinimap);
}

void WorldMapIcon::OnUpdate() {
    // Sprites are touched only when the shared flag changes. A hidden icon then skips placing and
    // sizing until it is shown again.
    if (canHide && isHiding_ != MapParameters::hideOthers) {
        isHiding_ = MapParameters::hideOthers;
        for (const Ref<SpriteRenderer>& sprite : sprites_)
            if (sprite) sprite->SetEnabled(!isHiding_);
    }
    if (isHiding_) return;
    if (updatePosition) Level();
    transform().SetRotation(FacingDown(IconYaw(rotationMode, transform())));
    transform().SetLocalScale(Vec3(Size()));
}

void WorldMapIcon::OnMapClick(Vec3 Point) {
    // The player's own marker ignores taps, even those that land on it.
    const bool isMarker = MapMarkerWorld::Instance && MapMarkerWorld::Instance->markerIcon == this;
    if (isMarker || !canClick || FlatDistance(transform().Position(), Point) >= kClickRadius) return;
    if (MapUI::instance) MapUI::instance->OnClickIcon(*this);
    OnMapClickEvent();
}

}  // namespace KorvelStudios::Game::Map
