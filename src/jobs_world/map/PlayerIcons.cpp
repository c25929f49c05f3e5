/*
 * Places and sizes the icons of the player and his car on both maps. One class handles the arrow
 * and the parked car's indicator together, from the vehicle state and the walker. The other is a
 * single icon that first finds the car, then switches between a driven and a parked look. Both put
 * their icons at the icons' height, facing down.
 */
#include "jobs_world/map/PlayerIcons.h"

#include "characters/walker/CharacterControllerManager.h"
#include "engine/render/Camera.h"
#include "jobs_world/map/GameMap.h"
#include "player_vehicles/player_car/PlayerCarManager.h"
#include "shell/Layers.h"
#include "vehicle/body/CarController.h"
#include "vehicle/player/PlayerController.h"

using namespace engine;

namespace KorvelStudios::Game::Map {
namespace {

void PlaceOver(Transform& icon, const Transform& target, IconRotationMode mode) {
    icon.SetPose(AtHeight(target.Position(), kIconHeight), FacingDown(IconYaw(mode, target)));
}

}  // namespace

void MinimapPlayerIcon::OnUpdate() {
    // The indicator is switched only when the state changes, and insideCar then steers both
    // placing and resizing below.
    if (PlayerCarManager::IsPlayerInVehicle() != insideCar) {
        insideCar = !insideCar;
        carIndicatorIcon->object().SetActive(!insideCar);
    }
    Place();
    Resize();
}

void MinimapPlayerIcon::Place() {
    const Ref<Transform> car = PlayerCarManager::player_targetVehicle.transform();
    // If the player counts as inside but there is no car transform, the arrow falls through to the
    // walker.
    if (insideCar && car) return PlaceOver(*playerIcon, *car, IconRotationMode::Local);

    const Ref<CharacterControllerManager> walkers = CharacterControllerManager::Instance;
    if (walkers && walkers->Character())
        PlaceOver(*playerIcon, walkers->Character()->transform(), IconRotationMode::Local);
    if (car) PlaceOver(*carIndicatorIcon, *car, IconRotationMode::Camera);
}

void MinimapPlayerIcon::Resize() {
    const bool fullMap = MapParameters::MapEnabled();
    // The floor keeps icons readable when zoomed in: a scale of 12 gives 15 on the full map, so
    // the arrow is 10.5, and 12 on the minimap, so it is 9.
    const float size = std::max(MapParameters::WorldMapIconScale, fullMap ? 15.f : 10.f);
    playerIcon->SetLocalScale(Vec3(size * (fullMap ? 0.7f : 0.75f)));
    if (!insideCar) carIndicatorIcon->SetLocalScale(Vec3(size * (fullMap ? 0.85f : 1.f)));
}

void WorldCarIcon::OnCreate() {
    for (const Ref<SceneObject>& part : {Ref(object()), iconPlayerCar, iconCar}) part->SetLayer(Layers::kMapIcons);
}

bool WorldCarIcon::FindCar() {
    // A found car is kept. Until then LateUpdate asks again each frame, and both looks are hidden
    // once the manager exists but has no car.
    if (target_car || !PlayerCarManager::instance) return bool(target_car);
    target_car = PlayerCarManager::player_targetVehicle.gameObject();
    if (target_car) {
        PlaceOver(transform(), target_car->transform(), IconRotationMode::Local);
    } else {
        iconCar->SetActive(false);
        iconPlayerCar->SetActive(false);
    }
    return bool(target_car);
}

void WorldCarIcon::LateUpdate() {
    if (!FindCar()) return;
    const Ref<Vantor::PlayerController> player = Vantor::PlayerController::Instance;
    carIsPlayer = player && player->IsInitialized();
    iconPlayerCar->SetActive(!carIsPlayer);
    iconCar->SetActive(carIsPlayer);
    if (!carIsPlayer) {
        // A parked icon keeps its last position and only turns, so it stays where the car was last
        // placed or driven.
        transform().SetRotation(FacingDown(IconYaw(IconRotationMode::Camera, transform())));
    } else if (player->Car()) {
        PlaceOver(transform(), player->Car()->transform(), rotationMode);
    }
    Resize();
}

void WorldCarIcon::Resize() {
    const Ref<Camera> camera = GameMap::currentMapCamera();
    if (!camera) return;
    const bool fullMap = MapParameters::MapEnabled();
    // Sizes follow the zoom of the current map camera: at 100 on the minimap the size is 30, which
    // makes iconCar 22.5 and iconPlayerCar 30.
    const float size = camera->orthographicSize * (fullMap ? 0.12f : 0.3f);
    iconCar->transform().SetLocalScale(Vec3(size * (fullMap ? 0.33f : 0.75f)));
    iconPlayerCar->transform().SetLocalScale(Vec3(size));
}

}  // namespace KorvelStudios::Game::Map
