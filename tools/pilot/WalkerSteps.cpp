#include "characters/PlayerOnFoot.h"
#include "characters/walker/CharacterEnterExitVehicleManager.h"
#include "engine/input/InputEvents.h"
#include "engine/render/Camera.h"
#include "pilot/Pilot.h"
#include "player_vehicles/player_car/PlayerCarManager.h"

using namespace engine;
using namespace KorvelStudios;

namespace pilot {
namespace {

Vec3 WalkerPosition() {
    const std::optional<Vec3> position = PlayerOnFoot::Position();
    if (!position) Fail("this scene has no walker");
    return *position;
}

Ref<Transform> OwnCar() {
    if (!PlayerCarManager::playerOwnVehicle) Fail("the player has no car here");
    return PlayerCarManager::playerOwnVehicle.transform();
}

bool CanGetIn() {
    const auto door = CharacterEnterExitVehicleManager::Find();
    return door && door->nearVehicle();
}

/// Holds the keys that come nearest to a direction in the world. No direction lets go of them.
void HoldKeysTowards(Vec3 direction) {
    constexpr float kDiagonal = 0.38f;  // the sine of 22.5 degrees
    const Vec3 right = Normalized(Flat(Camera::Main()->transform().Right())), ahead = Cross(right, kUp);
    for (const auto& [key, way] : {std::pair(Key::W, ahead), {Key::S, -ahead}, {Key::D, right}, {Key::A, -right}})
        Dot(Normalized(Flat(direction)), way) > kDiagonal ? InputEvents::KeyDown(key) : InputEvents::KeyUp(key);
}

/// Walks straight at the own car until the game offers to get in.
const Step walkToCar("walk-to-car", [](const Line&) {
    if (!WaitUntil([] { return PlayerOnFoot::Position() && Camera::Main(); }, kDefaultPatience))
        Fail("no walker appeared");
    if (PlayerCarManager::IsPlayerInVehicle()) Fail("the player is driving");
    const auto arrived = [] {
        const Vec3 way = OwnCar()->Position() - WalkerPosition();
        HoldKeysTowards(way);
        // A tutorial may freeze the game as soon as the car is in reach.
        return CanGetIn() && (Length(way) < 3.f || Time::Scale() == 0.f);
    };
    const bool reached = WaitUntil(arrived, kDefaultPatience);
    HoldKeysTowards(kZero);
    if (!reached) Fail("the walker did not reach the car");
    Wait(CharacterEnterExitVehicleManager::safeTime);
});

/// No input can do this on demand, so the car is put there.
const Step overturnCar("overturn-car", [](const Line&) {
    const Pose pose = OwnCar()->WorldPose();
    PlayerCarManager::SetVehiclePosition(PlayerCarManager::playerOwnVehicle, pose.position + kUp * 1.8f,
                                         pose.rotation * Euler(0.f, 0.f, 180.f));
    RunFrames();
});

const Reading walkerX("walker.x", [] { return WalkerPosition().x; });
const Reading walkerY("walker.y", [] { return WalkerPosition().y; });
const Reading walkerZ("walker.z", [] { return WalkerPosition().z; });
const Reading toCar("walker.to_car", [] { return Distance(WalkerPosition(), OwnCar()->Position()); });
const Reading driving("driving", [] { return PlayerCarManager::IsPlayerInVehicle(); });
const Reading tilt("car.tilt", [] { return Angle(OwnCar()->Up(), kUp); });

}  // namespace
}  // namespace pilot
