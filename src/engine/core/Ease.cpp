#include "engine/core/Tween.h"

namespace engine {
namespace {

/// Four parabolic hops, each half as long and a quarter as high as the one before.
float Bounce(float t) {
    const float time = (1.f - t) * 2.75f;
    const auto hop = [time](float apex, float height) { return height - (time - apex) * (time - apex); };
    return time < 1.f    ? hop(0.f, 1.f)
           : time < 2.f  ? hop(1.5f, 0.25f)
           : time < 2.5f ? hop(2.25f, 0.0625f)
                         : hop(2.625f, 0.015625f);
}

/// The accelerating form of a family; the other two are its reflections.
float EaseIn(Ease family, float t) {
    constexpr float kOvershoot = 1.70158f;  // dips by a tenth
    switch (family) {
        case Ease::InSine: return 1.f - std::cos(t * kPi / 2.f);
        case Ease::InQuad: return t * t;
        case Ease::InCubic: return t * t * t;
        case Ease::InQuart: return t * t * t * t;
        case Ease::InExpo: return std::exp2(10.f * (t - 1.f));
        case Ease::InCirc: return 1.f - std::sqrt(1.f - t * t);
        case Ease::InBack: return t * t * (t + kOvershoot * (t - 1.f));
        case Ease::InElastic: return std::exp2(10.f * (t - 1.f)) * std::cos((1.f - t) * 2.f * kPi / 0.3f);
        case Ease::InBounce: return Bounce(t);
        default: return t;
    }
}

}  // namespace

float Evaluate(Ease ease, float t) {
    if (ease == Ease::Linear || t <= 0.f || t >= 1.f) return Clamp01(t);
    // After Linear the eases come in threes: in, out, in-out.
    const int form = (int(ease) - 1) % 3;
    const Ease family = Ease(int(ease) - form);
    if (form == 0) return EaseIn(family, t);
    if (form == 1) return 1.f - EaseIn(family, 1.f - t);
    return t < 0.5f ? EaseIn(family, 2.f * t) / 2.f : 1.f - EaseIn(family, 2.f - 2.f * t) / 2.f;
}

}  // namespace engine
