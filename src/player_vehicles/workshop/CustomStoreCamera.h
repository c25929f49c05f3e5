#pragma once

#include "engine/core/SceneObject.h"

namespace KorvelStudios::Vehicles::Customs {

/// Where the workshop's camera looks when a customs item is edited. It stands near the part it frames.
class VehicleCustomsCameraPreset : public engine::Component {
public:
    enum class Template { Custom, VehicleExterior, VehicleInterior, VehicleTrunk };

    /// What SetPreset reads: a preset's values, with the world pose it looks from.
    struct Values {
        bool focused = true, clampFocused = false;
        engine::Vec3 position;  ///< world
        engine::Quat rotation = engine::kIdentity;
        float distance = 3.f;         ///< metres
        float height = 12.f;          ///< degrees of pitch
        float angle = 0.f;            ///< degrees of yaw
        float offsetRotationX = 0.f;  ///< degrees by which the car sits aside while the preset holds
    };

    Template presetTemplate = Template::Custom;
    bool focused = true, clampFocused = false;
    engine::Vec3 offset;  ///< added to the world position
    float distance = 3.f, height = 12.f, angle = 0.f;
    bool useOffsetRotationX = false;
    float offsetRotationX = 0.f;

    engine::Vec3 position() const { return transform().Position() + offset; }
    engine::Quat rotation() const { return transform().Rotation(); }
    /// A template other than Custom stands for a record of its own, which still looks from this object.
    Values GetPreset() const;
};

/// The workshop's orbit camera: it circles the stand, looks at `lookView`, which the screens move to the part being
/// edited, and can sit in the cabin or focus on a part. Its eases run on the game clock. Angles are degrees.
class CustomStoreCamera : public engine::Component {
public:
    enum class CameraType { Orbit, FirstPerson, Focused };

    struct OrbitVariables {
        float distance = 5.f, angle = 140.f, height = 12.f;
        float initialHeight = 12.f, initialAngle = 140.f, initialDistance = 5.f;
        void Initalize() { initialDistance = distance, initialAngle = angle, initialHeight = height; }
    };
    struct FocusedVariables {
        float angle = 0.f, distance = 2.f, height = 0.f;
    };
    struct FirstPersonVariables {
        float angle_horizontal = 0.f, angle_vertical = 0.f;
    };

    static constexpr float kMinHeight = 5.f, kMaxHeight = 30.f;
    static constexpr float kInputScale = 3.f;  ///< degrees for each unit of the look axes

    static inline engine::Ref<CustomStoreCamera> current;

    engine::Ref<engine::Transform> pivot, lookView;
    OrbitVariables orbit;
    FocusedVariables focus;
    FirstPersonVariables firstPerson;
    CameraType currentCameraType = CameraType::Orbit;
    bool clampOnFocus = false;
    bool resetViewOnRotate = false;
    float offset_camera_side = 0.f;
    bool canRotate = false, canUpdate = false;
    engine::Vec3 initial_look_pos{0.f, 0.75f, 0.f};
    engine::Vec2 lookInput;

    void SetPreset(const VehicleCustomsCameraPreset& preset);
    void SetFirstPerson(const engine::Transform& firstPersonPosition);
    void SmoothOrbitFocus(engine::Vec3 worldPos, float angle, float height, float distance);
    void FocusOnObject(const engine::SceneObject* target);
    void FocusOnPosition(engine::Vec3 worldPos, bool smooth, float targetDistance, float targetHeight);
    void ResetView() { SmoothToOrbit(true); }
    void SmoothToOrbit(bool reset);
    void SetAngle(float target_angle);
    void SetCameraSideOffset(float offset) { offset_camera_side = offset; }
    void SetCameraSideOffset_Regular(bool value) { offset_camera_side = value ? 18.f : 0.f; }
    static float Clamp180Angle(float angle);

    /// The camera's position for a yaw, a pitch and a distance from the pivot.
    engine::Vec3 OrbitPosition(float angle, float height, float distance) const;
    bool IsEasing() const { return glide_.active; }

private:
    /// A move of the camera, and maybe of the look target, over game time.
    struct Glide {
        bool active = false;
        float elapsed = 0.f, seconds = 0.f;
        engine::Vec3 fromPosition, toPosition;
        engine::Quat fromRotation, toRotation;
        bool movesLook = false;
        engine::Vec3 fromLook, toLook;
        std::function<void()> done;
    };

    void OnEnable() override;
    void Start() override;
    void Update() override;

    void OrbitStep();
    void FocusedStep();
    void FirstPersonStep();
    void LookStep();
    void StopMoves();
    void GlideTo(engine::Vec3 position, engine::Quat rotation, float seconds, std::function<void()> done = {});
    void GlideLookTo(engine::Vec3 point);
    void AdvanceGlide();
    engine::Routine PresetTransition(float finalAngle, float fromHeight, float toHeight, float fromDistance,
                                     float toDistance);
    void AnglesTowards(engine::Vec3 point);

    Glide glide_;
    engine::RoutineHandle transition_, pending_;
};

}  // namespace KorvelStudios::Vehicles::Customs
