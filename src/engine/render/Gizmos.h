#pragma once

#include "engine/core/Signal.h"
#include "engine/math/Color.h"
#include "engine/math/Shapes.h"

/// Lines for developers, drawn over the main camera's picture for one frame. All of it does nothing unless enabled.
namespace engine::Gizmos {

bool Enabled();
void SetEnabled(bool enabled);

/// Fires before each frame is drawn, while enabled: the place to draw a component's gizmos.
extern Signal<> OnDraw;

struct Segment {
    Vec3 from, to;
    Color color;
};
/// What this frame has gathered so far.
const std::vector<Segment>& Segments();

void Line(Vec3 from, Vec3 to, Color color = kWhite);
void WireSphere(Vec3 center, float radius, Color color = kWhite);
/// The unit cube around the origin, moved by `matrix`.
void WireBox(const Mat4& matrix, Color color = kWhite);

}  // namespace engine::Gizmos
