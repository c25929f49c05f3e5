/*
 * Builds curves from points and evaluates them. Linear gives both ends of a segment its slope,
 * Smooth starts from that and evens out the inner keys, and Evaluate blends the two keys around a
 * time.
 */
#include "engine/math/Curve.h"

namespace engine {

Curve Curve::Constant(float value) {
    return {{Key{0.f, value}}};
}

Curve Curve::Linear(const std::vector<Vec2>& points) {
    Curve curve;
    for (const Vec2 point : points) {
        Key key{point.x, point.y};
        // A point at the same time as the one before gets no slope, which would divide by zero.
        // The curve steps there.
        if (!curve.keys.empty() && key.time > curve.keys.back().time) {
            Key& last = curve.keys.back();
            key.inTangent = last.outTangent = (key.value - last.value) / (key.time - last.time);
        }
        curve.keys.push_back(key);
    }
    return curve;
}

Curve Curve::Smooth(const std::vector<Vec2>& points) {
    Curve curve = Linear(points);
    // The harmonic mean of the two slopes is at most twice the smaller, which keeps every segment monotonic.
    for (std::size_t i = 1; i + 1 < curve.keys.size(); ++i) {
        Key& key = curve.keys[i];
        const float product = key.inTangent * key.outTangent;
        // Slopes 1 and 3 give 1.5. Slopes of opposite sign mark a peak or a dip, where the key is
        // made flat.
        key.inTangent = key.outTangent = product > 0.f ? 2.f * product / (key.inTangent + key.outTangent) : 0.f;
    }
    return curve;
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0.f;
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& last = *(next - 1);
    if (next == keys.end()) return last.value;

    const float span = next->time - last.time;
    const float t = (time - last.time) / span;
    const float u = 1.f - t;
    // SmoothStep is the Hermite curve with flat ends, and the rest adds the tangents. From 0 to 1
    // over a span of 1 with both slopes 1, t = 0.25 gives 0.156 + 0.094 = 0.25, on the straight
    // line.
    return SmoothStep(last.value, next->value, t) + span * t * u * (u * last.outTangent - t * next->inTangent);
}

}  // namespace engine
