/*
 * Feeds the minimap's camera, reached through GameMap, with a position, a yaw and a range from
 * whichever objects carry these components. Without a GameMap or its camera, that camera work is
 * skipped. The heading component differs: it turns its own object, which another component can
 * then read as a source of yaw.
 */
#include "jobs_world/map/MinimapFollowers.h"

#include "engine/render/Camera.h"
#include "jobs_world/map/GameMap.h"
#include "vehicle/body/VehicleController.h"
#include "vehicle/player/PlayerController.h"

using namespace engine;

namespace KorvelStudios::Game::Map {
namespace {

// The range grows by this many metres between these speeds, in m/s.
constexpr float kExtraRange = 50.f, kSlow = 2.f, kFast = 25.f;

Ref<MinimapCamera> Minimap() {
    return GameMap::instance ? GameMap::instance->minimapCamera : nullptr;
}

void MoveMinimapOver(const Transform& target) {
    if (const auto minimap = Minimap()) minimap->transform().SetPosition(AtHeight(target.Position(), kCameraHeight));
}

}  // namespace

void MinimapCarManager::OnUpdate() {
    const Ref<Vantor::PlayerController> player = Vantor::PlayerController::Instance;
    if (!player || !Minimap()) return;
    if (player->IsInitialized() && player->Vehicle()) {
        // Speed becomes a share of the span from 2 to 25 m/s: at 13.5 m/s the pace is 0.5, so the
        // range is 100 + 50 * 0.5 = 125 m.
        const float pace = InverseLerp(kSlow, kFast, player->Vehicle()->CurrentSpeed());
        Minimap()->SetRange(MinimapCamera::defaultCameraSize + kExtraRange * pace);
        isEnabled = true;
    } else if (std::exchange(isEnabled, false)) {
        // Runs once, on the frame the car is left, because the exchange clears the flag; later
        // frames on foot leave the range alone.
        Minimap()->SetRange(MinimapCamera::defaultCameraSize);
    }
}

void UpdateMinimapCameraTransform::Update() {
    if (mode != UpdateTransformMode::Rotation) MoveMinimapOver(transform());
    if (mode != UpdateTransformMode::Position && Minimap())
        Minimap()->transform().SetRotation(FacingDown(YawOf(transform())));
}

void MinimapHeading::Update() {
    const Ref<Vantor::PlayerController> player = Vantor::PlayerController::Instance;
    if (player && player->IsInitialized() && player->Vehicle())
        transform().SetRotation(player->Vehicle()->transform().Rotation());
    else if (const Ref<Camera> camera = Camera::Main())
        transform().SetRotation(camera->transform().Rotation());
}

}  // namespace KorvelStudios::Game::Map

void KorvelStudios::CharacterMapHelper::Update() {
    if (HasCharacter()) Game::Map::MoveMinimapOver(Character()->transform());
}
