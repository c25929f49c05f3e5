#include "characters/PlayerOnFoot.h"
#include "characters/driving/DriverCharacterManager.h"
#include "characters/driving/IKDriving.h"
#include "characters/seated/PlayerCharacterInCar.h"
#include "characters/walker/CharacterControllerManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/Frame.h"
#include "engine/core/Scene.h"
#include "engine/input/InputEvents.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "kits/character/CharacterActor.h"
#include "pilot/Pilot.h"
#include "player_vehicles/garage/VehicleDataManager.h"
#include "player_vehicles/garage/VehicleManager.h"
#include "player_vehicles/player_car/PlayerCarManager.h"
#include "shell/profile/GameDataHandle.h"
#include "shell/profile/GameMain.h"
#include "vehicle/body/CarController.h"

using namespace engine;
using namespace KorvelStudios;

// What the figure at the wheel of the player's car shows.

namespace pilot {
namespace {

Ref<Transform> OwnCar() {
    if (!PlayerCarManager::playerOwnVehicle) Fail("the player has no car here");
    return PlayerCarManager::playerOwnVehicle.transform();
}

/// The seated figure of either kind.
Ref<Animator> Driver() {
    const SceneObject& car = OwnCar()->object();
    if (const auto seat = car.GetInChildren<DriverCharacterManager>(); seat && seat->Driver())
        return seat->Driver()->GetInChildren<Animator>();
    if (const auto seat = car.GetInChildren<PlayerCharacterInCar>(); seat && seat->playerCharacter)
        return seat->playerCharacter->GetInChildren<Animator>(Inactive::Include);
    return {};
}

Ref<Animator> SeatedDriver() {
    const Ref<Animator> driver = Driver();
    if (!driver) Fail("nobody sits at the wheel");
    return driver;
}

/// The rim the hands should hold: where it turns, and its radius.
std::pair<Ref<Transform>, float> Rim() {
    const SceneObject& car = OwnCar()->object();
    if (const auto seat = car.GetInChildren<DriverCharacterManager>(); seat && seat->SteeringWheelManager)
        if (const auto wheel = seat->SteeringWheelManager->currentWheel())
            return {wheel->steerTransform, wheel->steerSize};
    const auto controller = car.Get<Vantor::CarController>();
    constexpr float kFactoryRadius = 0.175f;
    return {controller ? controller->SteerWheel : Ref<Transform>(), kFactoryRadius};
}

/// Centimetres from the middle of the palm to the middle of the rim.
float HandToRim(HumanBone hand, HumanBone fingers) {
    const Ref<Animator> driver = SeatedDriver();
    const auto [wheel, radius] = Rim();
    const Ref<Transform> wrist = driver->GetBoneTransform(hand), knuckles = driver->GetBoneTransform(fingers);
    if (!wheel || !wrist || !knuckles) Fail("the driver has no hands or the car no wheel");
    const Vec3 palm = wheel->InverseTransformPoint(Lerp(wrist->Position(), knuckles->Position(), 0.5f));
    return 100.f * std::hypot(Length(Vec2(palm.x, palm.y)) - radius, palm.z);
}

/// Holds the camera at a pose in the player's car from now on, and takes the screens away.
const Step viewpointInCar("viewpoint-car X Y Z HEADING [PITCH] [FIELD]", [](const Line& line) {
    static std::optional<Pose> pose;
    static float field;
    if (!pose) {
        for (const Phase phase : {Phase::Constraints, Phase::Effects})
            Frame::AddSystem(phase, [] {
                const Ref<Camera> camera = Camera::Main();
                if (!camera || !PlayerCarManager::playerOwnVehicle) return;
                const Transform& car = *PlayerCarManager::playerOwnVehicle.transform();
                camera->transform().SetPose(car.TransformPoint(pose->position), car.Rotation() * pose->rotation);
                camera->fieldOfView = field;
            });
    }
    pose = {{line.Number(0), line.Number(1), line.Number(2)}, Euler(line.Number(4, 0.f), line.Number(3), 0.f)};
    field = line.Number(5, 60.f);
    for (const Ref<ui::Canvas>& canvas : Scenes::FindAll<ui::Canvas>()) canvas->SetEnabled(false);
});

/// As if the player had been given the vehicle and chosen it.
const Step seedCar("seed-car UID", [](const Line& line) {
    if (!WaitUntil([] { return bool(GameDataHandle::instance); }, 1.f)) Fail("no profile is loaded");
    const int before = VehicleDataManager::vehicleCount();
    VehicleManager::AddNewVehicleToData(line.Text(0));
    if (VehicleDataManager::vehicleCount() != before + 1) Fail("the catalogue has no such vehicle");
    VehicleDataManager::SetPlayerSelectedVehicle(before);
    GameMain::Save();
});

const Reading leftHand("driver.left_hand_cm",
                       [] { return HandToRim(HumanBone::LeftHand, HumanBone::LeftLittleProximal); });
const Reading rightHand("driver.right_hand_cm",
                        [] { return HandToRim(HumanBone::RightHand, HumanBone::RightLittleProximal); });
/// The name of the steering-wheel model that the car turns and the hands hold.
const Reading wheelModel("driver.wheel", [] {
    const Ref<Transform> wheel = Rim().first;
    if (!wheel) Fail("the car has no wheel");
    return std::string(wheel->object().Name());
});
/// No player could be put straight into the sea.
const Step placeWalker("place-walker X Y Z [HEADING]", [](const Line& line) {
    if (!PlayerOnFoot::Position()) Fail("this scene has no walker");
    PlayerOnFoot::Teleport({line.Number(0), line.Number(1), line.Number(2)}, Euler(0.f, line.Number(3, 0.f), 0.f));
    RunFrames();
});

/// Holds the keys that take the walker nearest to the point, until he is within a metre of it on the ground plan.
const Step walkToward("walk-toward X Z [S]", [](const Line& line) {
    const Vec3 goal{line.Number(0), 0.f, line.Number(1)};
    const auto hold = [](Vec3 direction) {
        constexpr float kDiagonal = 0.38f;  // the sine of 22.5 degrees
        const Vec3 right = Normalized(Flat(Camera::Main()->transform().Right())), ahead = Cross(right, kUp);
        for (const auto& [key, way] : {std::pair(Key::W, ahead), {Key::S, -ahead}, {Key::D, right}, {Key::A, -right}})
            SqrLength(direction) > 0.f && Dot(Normalized(Flat(direction)), way) > kDiagonal ? InputEvents::KeyDown(key)
                                                                                            : InputEvents::KeyUp(key);
    };
    const bool reached = WaitUntil(
        [&] {
            const std::optional<Vec3> at = PlayerOnFoot::Position();
            if (!at || !Camera::Main()) return false;
            const Vec3 way = Flat(goal - *at);
            hold(way);
            return Length(way) < 1.f;
        },
        line.Number(2, kDefaultPatience));
    hold(kZero);
    if (!reached) Fail("the walker did not get there");
});

const Reading walkerAnimation("walker.animation", [] {
    const auto manager = CharacterControllerManager::Instance;
    const auto actor = manager ? manager->Actor() : Ref<kits::CharacterActor>();
    if (!actor || !actor->Animator()) Fail("this scene has no walker");
    return std::string(actor->Animator()->CurrentState());
});
const Reading seated("driver.seated", [] { return bool(Driver()); });
/// Whether any of the figure is drawn, merged or in its parts.
const Reading bodyDrawn("driver.body", [] {
    for (const Ref<SkinnedMeshRenderer>& part : SeatedDriver()->object().GetAllInChildren<SkinnedMeshRenderer>())
        if (part->ActiveAndEnabled() && part->mesh) return true;
    return false;
});
const Reading headShown("driver.head", [] {
    const auto head = SeatedDriver()->GetBoneTransform(HumanBone::Head);
    const auto neck = SeatedDriver()->GetBoneTransform(HumanBone::Neck);
    return head && neck && head->LocalScale().x > 0.f && neck->LocalScale().x > 0.f;
});

}  // namespace
}  // namespace pilot
