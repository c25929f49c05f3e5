/*
 * Turns a camera's settings into matrices and converts points between world, viewport and screen.
 * The conversions and the projection all take their extents from HalfView, so they agree with what
 * is drawn. Enabled cameras register themselves in a shared list, which Main and All read.
 */
#include "engine/render/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/platform/Screen.h"
#include "engine/render/Frustum.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

std::vector<Camera*> enabledCameras;

/// Half the width and height of the view, `distance` metres ahead.
Vec2 HalfView(const Camera& camera, float distance) {
    // With a field of view of 60 degrees, 10 metres ahead gives 10 * tan(30°), about 5.77. An
    // orthographic view ignores the distance.
    const float height =
        camera.orthographic ? camera.orthographicSize : distance * std::tan(camera.fieldOfView * 0.5f * kDegToRad);
    return {height * camera.Aspect(), height};
}

}  // namespace

Ref<Camera> Camera::Main() {
    for (Camera* camera : enabledCameras)
        if (camera->object().Tag() == kMainTag) return camera;
    return {};
}

const std::vector<Camera*>& Camera::All() {
    return enabledCameras;
}

void Camera::OnEnable() {
    enabledCameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(enabledCameras, this);
}

Int2 Camera::PixelSize() const {
    return targetTexture ? targetTexture->Size() : Screen::Size();
}

float Camera::Aspect() const {
    const Vec2 size = PixelSize();
    return size.x / size.y;
}

Mat4 Camera::ViewMatrix() const {
    // Inverts position and rotation only, so scaling the camera's object does not distort the
    // picture.
    const Quat undo = Inverse(transform().Rotation());
    return Trs(undo * -transform().Position(), undo);
}

Mat4 Camera::ProjectionMatrix() const {
    const Vec2 half = HalfView(*this, nearClip);
    return orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                        : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const Vec3 local = transform().InverseTransformDirection(world - transform().Position());
    const Vec2 half = HalfView(*this, local.z);
    // In perspective the view has no size at z = 0, so the centre is returned instead of dividing
    // by zero. Behind the camera the half size is negative and the point comes out mirrored, so
    // callers must look at z before they use x and y.
    return {half.y == 0.f ? Vec2(0.5f) : Vec2(local) / half * 0.5f + 0.5f, local.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    return WorldToViewportPoint(world) * Vec3(PixelSize(), 1.f);
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    const Vec3 local((Vec2(viewport) * 2.f - 1.f) * HalfView(*this, viewport.z), viewport.z);
    return transform().Position() + transform().TransformDirection(local);
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    return ViewportToWorldPoint(screen / Vec3(PixelSize(), 1.f));
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    // Going from the near to the far plane suits both projections: rays spread in perspective and
    // run parallel in an orthographic view.
    const Vec3 origin = ScreenToWorldPoint({screen, nearClip});
    return {origin, Normalized(ScreenToWorldPoint({screen, farClip}) - origin)};
}

bool Camera::Sees(const Bounds& bounds) const {
    return Frustum(ProjectionMatrix() * ViewMatrix()).Touches(bounds);
}

}  // namespace engine
