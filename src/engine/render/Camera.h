#pragma once

#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/math/Color.h"
#include "engine/math/Shapes.h"

namespace engine {

class RenderTexture;

enum class Background {
    Sky,
    Color,
};

/// Looks along its object's forward axis. Every enabled camera with a target draws every frame, first; of those
/// without, the last by depth fills the screen.
class Camera final : public Component {
public:
    static constexpr const char* kMainTag = "MainCamera";

    bool orthographic = false;
    float fieldOfView = 60.f;      ///< degrees, vertical
    float orthographicSize = 5.f;  ///< metres, half the height
    float nearClip = 0.3f;
    float farClip = 500.f;  ///< the haze closes here
    float depth = 0.f;      ///< lower draws first
    LayerMask cullingMask = kAllLayers;
    Background background = Background::Sky;
    Color backgroundColor = kBlack;
    std::shared_ptr<RenderTexture> targetTexture;  ///< none: the screen

    bool renderShadows = true;
    bool renderPostProcessing = true;  ///< the active PostVolume and anti-aliasing; on the screen only
    bool smoothTarget = false;         ///< anti-aliases the target texture, which makes it opaque
    bool allowHdr = false;             ///< colour is graded from a half-float picture, on a graphics card
    bool haze = true;                  ///< never in an orthographic view

    /// The first enabled camera whose object is tagged kMainTag. Cheap enough for every frame.
    static Ref<Camera> Main();
    /// The enabled cameras, in the order they were enabled.
    static const std::vector<Camera*>& All();

    /// Of the target texture or of the screen.
    Int2 PixelSize() const;
    float Aspect() const;
    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;

    // Viewport points are 0..1 and screen points pixels, from the lower left; z is metres in front of the camera.
    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Ray ScreenPointToRay(Vec2 screen) const;

    /// Whether the box reaches into the view, whatever stands in front of it.
    bool Sees(const Bounds& bounds) const;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
