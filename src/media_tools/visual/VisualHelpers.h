#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Math.h"
#include "engine/render/Light.h"
#include "engine/ui/Forward.h"

/// Breaks a mesh into a wedge for each of its triangles. The pieces stay where they are, with no physics.
class MeshExplosion : public engine::Component {
public:
    static constexpr const char* kPieceTag = "Explodable";
    bool explodeOnStart = true;
    std::vector<engine::Vec3> normals;

    void Explode();
    /// Destroys the target.
    void Explode(engine::Transform& target);

private:
    void Start() override;
};

/// A cone of light to lay under a spot light, made when the scene is built.
class VolumetricLightMesh : public engine::Component {
public:
    engine::Ref<engine::Light> lightSource;  ///< none: the light on this object
    int quality = 10;                        ///< segments round the cone
    float startOffset = 0.2f;                ///< metres to the near ring
    float range = 2.f;                       ///< metres to the far ring
    float spotAngle = 30.f;                  ///< degrees
    bool useLightVariables = false;
    bool debug = false;
    std::vector<engine::Vec3> vertices;

    /// Gives the object's renderer the cone. False, with a log line, for values that make no cone.
    bool Generate();
};

/// Turns about the vertical on real time, so even while the game stands still.
class RotateAutomatic : public engine::Component {
public:
    bool rotate = true;
    float speed = 30.f;  ///< degrees a second

private:
    void Update() override;
};

/// Turns about its own up axis on game time.
class SelfRotation : public engine::Component {
public:
    float Speed = 30.f;  ///< degrees a second

private:
    void Update() override;
};

/// Has a UI graphic make its geometry again every frame.
class SetDirty : public engine::Component {
public:
    engine::Ref<engine::ui::Graphic> m_graphic;

private:
    void Update() override;
};

/// For a button that opens a scene.
class OpenSceneManager : public engine::Component {
public:
    void OpenScene(const std::string& name);
};

/// Markers for setting a scene up.
class moveRig : public engine::Component {};
class ZazuRezuRededuBake : public engine::Component {};
