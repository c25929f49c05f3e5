// The haze, and the way from light to the pixel.
#include "view.glsl"

out vec4 oColor;

// Thin for long, so that the town keeps its colours, and closed at the far clip.
float Haze(float distance) {
    float share = clamp(distance * uHazeScale + uHazeBias, 0.0, 1.0);
    return share * (0.3 + 0.7 * share * share);
}

// An opaque pixel has no use for its alpha, so there it tells the bloom how much the pixel shines.
void Output(vec3 light, float alpha) {
#ifdef DIRECT_OUTPUT
    // Straight to the picture: no exposure, no tonemapping, and nothing blooms.
#if !defined(BLEND_ALPHA) && !defined(BLEND_ADDITIVE)
    alpha = 1.0;
#endif
    oColor = vec4(sqrt(light), clamp(alpha, 0.0, 1.0));
#else
    const float kKnee = 0.6;
#if !defined(BLEND_ALPHA) && !defined(BLEND_ADDITIVE)
    alpha = max(light.r, max(light.g, light.b)) * uBloomScale + uBloomBias;
#endif
    light *= uExposure;
    vec3 over = max(light - kKnee, 0.0);
    oColor = vec4(sqrt(light - over + over / (1.0 + over * uShoulder)), clamp(alpha, 0.0, 1.0));
#endif
}

// By the view's own figures, which leave everything clear for a camera without haze.
void AddHaze(inout vec3 light, inout float alpha, vec3 sky, float distance) {
#ifdef BLEND_ADDITIVE
    alpha *= 1.0 - Haze(distance);
#else
    light = mix(light, sky, Haze(distance));
#endif
}
