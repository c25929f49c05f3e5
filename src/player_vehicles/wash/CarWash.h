#pragma once

#include "engine/core/SceneObject.h"
#include "engine/core/Tween.h"
#include "places/locations/LocationsManager.h"
#include "places/triggers/ITriggerEvent.h"

namespace engine {
class Animator;
}

namespace KorvelStudios {

class VehicleDirtSystem;
class CarWashLocation;

/// The washer who works round the car: a hose first, then a cloth at the side and low at the front, 5 s each.
class CarWashAnimation : public engine::Component {
public:
    enum class NpcWasherState { Lavando, PassandoPano, PassandoPanoBaixo };
    static constexpr float kPoseSeconds = 5.f;  ///< of real time
    static constexpr float kLastTurn = 0.98f;   ///< of the wash, after which the washer keeps the pose

    engine::Ref<engine::SceneObject> npcWasher;
    engine::Ref<engine::Animator> animatorWasher;
    engine::Ref<engine::Transform> mangueira, pano;
    engine::Ref<engine::SceneObject> mangueiraParticle;  ///< the water jet
    engine::Ref<engine::Transform> rightHand;            ///< where the cloth is looked for
    NpcWasherState washerState = NpcWasherState::Lavando;
    engine::Ref<engine::SceneObject> VehicleController;  ///< the car being washed

    void Initialize();
    void PositionIdleNpc();
    void StartNpcAnimation();
    void StopNpcAnimation();
    void UpdateNpc();

private:
    engine::Routine Tick();
    bool initialized_ = false;
};

/// The rules and the state of the wash that is going on.
class CarWashManager {
public:
    enum class CarWashState { None, CanWash, Washing, Completed, IsClean };
    static constexpr int kFullPrice = 200;        ///< for a car covered in dust
    static constexpr float kFullSeconds = 45.f;   ///< of real time, likewise
    static constexpr float kShortestWash = 3.f;   ///< below this it is done at once
    static constexpr float kCleanEnough = 0.05f;  ///< of dust

    static inline engine::Ref<CarWashLocation> currentCarWash;
    static inline engine::Ref<VehicleDirtSystem> vehicleDirtSystem;
    static inline CarWashState carWashState = CarWashState::None;
    static inline float percentWash = 0.f;
    static inline int WashPrice = kFullPrice;
    static inline bool InsideCarWash = false;
    /// The dust before the wash, put back if the player cannot pay and no advert can pay for it.
    static inline float dustBefore = 0.f;

    static void Enter();
    static void Initialize();
    static void StartWash();
    static void CompleteWash();
    static void CompleteWashInstantFree();
    /// Leaves without paying and puts the dust back.
    static void ExitUnpaid();
    static void Exit();
};

/// The bay of the car wash: the player drives in, enters from the prompt, and the car stands here while it is washed.
class CarWashLocation : public engine::Component, public ILocation, public ITriggerEvent {
public:
    static constexpr float kCameraSwapDelay = 0.2f;  ///< seconds of real time after full black

    bool isPlayerEnter = false;
    engine::Ref<engine::SceneObject> worldIcon;
    engine::Ref<CarWashAnimation> carWashAnimation;
    engine::Ref<engine::SceneObject> washObjects;
    engine::Ref<engine::SceneObject> washCamera;
    engine::Ref<engine::Transform> vehiclePosition;

    std::string nameLocation() const override { return "Lava Jato"; }
    bool CanEnter() const override;
    void Enter() override;
    void Exit();

    void OnEnterTrigger(DetectTrigger& detectTrigger) override;
    void OnExitTrigger(DetectTrigger& detectTrigger) override;

private:
    void OnDestroy() override;
    void ParkInTheBay();
    void SwapCameras(bool toBay);
};

/// A drive-through arch that does nothing yet.
class CarWash : public engine::Component, public ITriggerEvent {
public:
    void OnEnterTrigger(DetectTrigger& detectTrigger) override;
    void OnExitTrigger(DetectTrigger&) override {}
};

}  // namespace KorvelStudios
