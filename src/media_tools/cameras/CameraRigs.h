#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Math.h"

/// Turns round a target with the on-screen camera axes, a step a frame.
class OrbitCamera : public engine::Component {
public:
    engine::Ref<engine::Transform> target;
    engine::Vec3 lookOffset{};
    engine::Vec2 Angles{};  ///< x pitch, y yaw; degrees
    float distance = 2.f;

    static float Clamp180Angle(float angle);

private:
    void Update() override;
};

/// A rig of pivots that orbits, focuses an object by the bounds of its meshes with a smooth move, looks about from
/// within, or holds still.
class BoundsApoint : public engine::Component {
public:
    enum class CamType { Orbit = 0, OrbitFocused = 1, FirstPerson = 2, Fixed = 3 };
    static constexpr float kTransitionSeconds = 1.05f;

    CamType camType = CamType::Orbit;
    float distance = 4.f;
    float targetDistance = 4.f;
    engine::Ref<engine::Transform> target;
    engine::Vec3 targetPoint{};
    engine::Ref<engine::Transform> cameraParent;  ///< the rig's root; its first children down are the pivots
    engine::Ref<engine::Transform> cameraTrans;
    bool sideOffset = false;
    engine::Vec2 _mouseRotationInput{};
    bool canRotate = true;
    engine::Ref<engine::Transform> horizontal_trans, horizontalFocused_trans, vertical_trans;

    void FocusOnObject(engine::Transform& object);
    void FocusOnObjectSmooth(engine::Transform& object);
    void ResetOrbit(bool immediate);
    engine::Vec3 GetPointOfObject(engine::Transform& object);
    void RotateToTarget();
    void RotateSmoothAroundTarget();

private:
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void Focus(engine::Transform& object);
    engine::Quat LookFromTarget() const;
    engine::Vec3 LookPoint(engine::Vec3 at) const;
    void TurnCameraTo(engine::Vec3 look, float share);
    engine::Routine Transition();
    engine::RoutineHandle transition_;
};

/// The workshop's camera: a click on a part focuses it, a drag orbits round it or the pivot, the other button lets go.
class CameraOficina : public engine::Component {
public:
    float focoSuavidade = 0.1f;  ///< a second
    float distanciaFoco = 2.f;
    float velocidadeOrbit = 5.f;
    float distanciaOrbit = 3.f;
    engine::LayerMask pecasCustomizaveisLayer = 0;
    engine::Ref<engine::Transform> pontoDePivoteInicial;
    engine::Ref<engine::Transform> alvoFoco;
    engine::Vec3 posicaoOriginal{};
    engine::Quat rotacaoOriginal{1.f, 0.f, 0.f, 0.f};
    bool emFoco = false;
    engine::Vec3 offsetOrbit{}, offsetOrbitOriginal{};
    engine::Vec3 rotacaoOrbit{};
    bool podeOrbitarLivremente = true;

    void FocarPeca(engine::Transform& peca);
    void LiberarFoco();
    void ResetarCamera();

private:
    void Start() override;
    void Update() override;
    void Orbit();
};
