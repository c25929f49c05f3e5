#pragma once

#include "engine/math/Color.h"

namespace engine::gl {

/// The View block of view.glsl, which explains the fields. In its layout a float packs after each vector.
struct ViewUniforms {
    Mat4 viewProjection;
    Mat4 worldToShadow;
    Vec3 eye;
    float time = 0.f;
    Vec3 lightDirection = kUp;
    float shadowOffset = 0.f;
    Vec3 lightColor;
    float shadowTexel = 0.f;
    Vec3 ambientMean;
    float hazeScale = 0.f;
    Vec3 ambientSlope;
    float hazeBias = 0.f;
    Vec3 zenith;
    float exposure = 1.f;
    Vec3 horizon;
    float shoulder = 0.f;
    Vec3 ground;
    float bloomScale = 0.f;
    Vec3 sunGlow;
    float bloomBias = 1.f;
    Vec3 sunDirection;
    float lampScale = 0.f;
    Vec2 lampOffset;
    float shadowFade = 0.f;
    float padding = 0.f;
};

/// As in view.glsl.
inline Vec3 ToLight(Color seen) {
    return {seen.r * seen.r, seen.g * seen.g, seen.b * seen.b};
}

}  // namespace engine::gl
