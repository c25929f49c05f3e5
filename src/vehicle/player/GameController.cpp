/*
 * Picks the car the player drives: cars listed beforehand come first, then those found in the
 * scene, and one is spawned when there are none. TakeOverScene runs these steps on Start and again
 * after a restart, and ends in UpdateSelectedCars, which binds the player object to playerCar_.
 * SetNextCar moves playerCar_ through AllCars and binds again.
 */
#include "vehicle/player/GameController.h"

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "vehicle/body/CarController.h"
#include "vehicle/common/Extentions.h"
#include "vehicle/common/Settings.h"
#include "vehicle/player/PlayerController.h"
#include "vehicle/sound/VehicleSFX.h"

namespace Vantor {

using namespace engine;

namespace {

constexpr float kSlowest = 0.1f, kFastest = 2.f;

template <class T>
void ForgetDestroyed(std::vector<Ref<T>>& refs) {
    std::erase_if(refs, [](const Ref<T>& ref) { return !ref; });
}

}  // namespace

void GameController::TakeOverScene() {
    if (TimeScaleText) TimeScaleText->object().SetActive(false);
    // Has to come before the empty check: positions left over from a scene that is gone would
    // otherwise keep the tags from being searched.
    ForgetDestroyed(StartPositions);
    if (StartPositions.empty()) {
        for (const auto& marker : Scenes::FindAllByTag("Respawn")) StartPositions.emplace_back(marker->transform());
    }
    FindCars();
    if (!playerCar_ && AllCars.empty()) SpawnFirstAvailableCar();
    if (!playerCar_ && !AllCars.empty()) playerCar_ = AllCars.front();
    UpdateSelectedCars();
}

void GameController::FindCars() {
    ForgetDestroyed(AllCars);
    allVehicles_ = Scenes::FindAll<VehicleController>();
    for (const auto& vehicle : allVehicles_) {
        const auto car = vehicle.As<CarController>();
        // Skips cars already listed, so repeated calls keep the order and add no duplicates.
        // Vehicles that are not cars stay in allVehicles_ only.
        if (car && std::ranges::find(AllCars, car) == AllCars.end()) AllCars.push_back(car);
    }
}

void GameController::SpawnFirstAvailableCar() {
    const Pose start = StartPositions.empty() ? Pose{} : StartPositions.front()->WorldPose();
    // A template does not say what it builds, so each is tried.
    for (const Template& candidate : B::GameSettings().AvailableVehicles) {
        SceneObject& vehicle = candidate.Instantiate(start.position, start.rotation);
        if (const auto car = vehicle.Get<CarController>()) {
            // FindCars has already run by now, so the new car is entered in both lists here.
            allVehicles_.emplace_back(car);
            AllCars.push_back(car);
            return;
        }
        Destroy(vehicle);
    }
}

Ref<InitializePlayer> GameController::UpdateSelectedCar(Ref<InitializePlayer> player, Ref<CarController> car) {
    if (!player) player = PlayerController::Instantiate();
    // The car's name is read only once Initialize has accepted it, so an empty car is not
    // dereferenced.
    if (player->Initialize(car)) {
        player->object().SetName("PlayerController_" + car->object().Name());
        Log::Info("Player for {} is initialized", car->object().Name());
    }
    return player;
}

void GameController::SetNextCar() {
    ForgetDestroyed(AllCars);
    if (AllCars.empty()) return;
    int next = 1;
    if (playerCar_) {
        if (const auto sound = playerCar_->VehicleSFX()) sound->RemoveStudioListiner();
        const auto current = std::ranges::find(AllCars, playerCar_);
        next = current == AllCars.end() ? 0 : int(current - AllCars.begin()) + 1;
    }
    // With three cars and the last one current, next is 3, one past the range 0 to 2 given to
    // Repeat. A current car missing from the list gives 0, and no current car gives 1.
    playerCar_ = AllCars[std::size_t(MathExtentions::Repeat(next, 0, int(AllCars.size()) - 1))];
    UpdateSelectedCars();
}

void GameController::RestartScene() {
    Scenes::Load(Scenes::Active().Index());
    Run(TakeOverAfterLoad());
}

/// Only a controller that survives the load gets past the wait; the new scene's own takes over otherwise.
Routine GameController::TakeOverAfterLoad() {
    // TakeOverScene searches for cars and markers, so it has to wait until those of the old scene
    // are gone.
    const Owner oldScene = Scenes::Active();
    while (oldScene.Alive()) co_await NextFrame();
    TakeOverScene();
}

void GameController::ChangeTimeScale(float delta) {
    // From 1.95 a delta of 0.1 gives 2, not 2.05; the lower bound keeps the scale above zero.
    Time::SetScale(Clamp(Time::Scale() + delta, kSlowest, kFastest));
    if (!TimeScaleText) return;
    TimeScaleText->object().SetActive(!Approximately(Time::Scale(), 1.f));
    TimeScaleText->SetText(fmt::format("Time scale: {:g}", Time::Scale()));
}

}  // namespace Vantor
