/*
 * Turns a stack of rings into a continuous surface by running one smooth curve through each
 * measure of the rings, with height as the variable. At reads a point off those curves, Normal
 * takes differences between such points, and AngleAt goes the other way, from a front view to an
 * angle.
 */
#include "art/people/body/Form.h"

namespace art {

using namespace engine;

namespace {

Curve Through(const std::vector<Form::Ring>& rings, float Form::Ring::*measure) {
    std::vector<Vec2> points;
    for (const Form::Ring& ring : rings) points.emplace_back(ring.y, ring.*measure);
    return Curve::Smooth(points);
}

}  // namespace

Form::Form(const std::vector<Ring>& rings, float squareness)
    : halfWidth_(Through(rings, &Ring::halfWidth)),
      front_(Through(rings, &Ring::front)),
      back_(Through(rings, &Ring::back)),
      x_(Through(rings, &Ring::x)),
      squareness_(squareness) {
    for (const Ring& ring : rings) heights_.push_back(ring.y);
}

Vec3 Form::At(float y, float angle, float lift) const {
    // Where a ray at this angle meets the unit superellipse |x|^n + |z|^n = 1.
    Vec2 unit(std::sin(angle * kDegToRad), std::cos(angle * kDegToRad));
    unit /=
        std::pow(std::pow(std::abs(unit.x), squareness_) + std::pow(std::abs(unit.y), squareness_), 1.f / squareness_);

    Vec3 point(x_.Evaluate(y) + unit.x * halfWidth_.Evaluate(y), y,
               Lerp(back_.Evaluate(y), front_.Evaluate(y), 0.5f + 0.5f * unit.y));
    // The relief fades out towards the sides, where unit.y is 0, so the front meets the back
    // without a step.
    if (relief && unit.y > 0.f) point.z += relief(point.x, y) * unit.y;
    // Normal calls At without a lift, which ends the recursion.
    return lift == 0.f ? point : point + Normal(y, angle) * lift;
}

Vec3 Form::Normal(float y, float angle) const {
    constexpr float kRise = 0.01f, kTurn = 8.f;
    const Vec3 around = At(y, angle + kTurn) - At(y, angle - kTurn);
    // At the end rings the clamp makes this a one-sided difference.
    const Vec3 up = At(std::min(y + kRise, heights_.back()), angle) - At(std::max(y - kRise, heights_.front()), angle);
    return Normalized(Cross(Normalized(around), Normalized(up)));
}

float Form::AngleAt(Vec2 point) const {
    // A point outside the outline lands on the side, at 90 or -90 degrees.
    const float x = Clamp((point.x - x_.Evaluate(point.y)) / halfWidth_.Evaluate(point.y), -1.f, 1.f);
    const float z = std::pow(1.f - std::pow(std::abs(x), squareness_), 1.f / squareness_);
    return std::atan2(x, z) * kRadToDeg;
}

}  // namespace art
