// The sea. Texture coordinates are metres along the shore and out from the waterline.
#define _GLOSSY
#include "lighting.glsl"

void main() {
    float offshore = vUv.y + 1.6 * sin(vUv.x * 0.09) + 0.7 * sin(vUv.x * 0.31 + uTime * 0.4);
    vec3 water = mix(vec3(0.42, 0.8, 0.74), vec3(0.08, 0.62, 0.68), clamp(offshore / 22.0, 0.0, 1.0));
    water = mix(water, vec3(0.04, 0.36, 0.6), clamp(offshore / 130.0, 0.0, 1.0));

    // Breakers roll in, and whiten as they near the sand.
    float swell = fract(offshore / 15.0 + uTime * 0.11);
    float foam = smoothstep(0.0, 0.04, swell) * (1.0 - smoothstep(0.04, 0.3, swell)) * clamp(1.3 - offshore / 36.0, 0.0, 1.0);
    foam = max(foam, clamp(1.0 - offshore / 4.0, 0.0, 1.0));

    // Ripples flatten with distance, where they would only flicker.
    vec2 ripple = sin(vWorld.xz * vec2(0.7, 1.1) + sin(vWorld.zx * vec2(0.53, 0.37)) * 2.0 + uTime * 1.3);
    ripple *= 0.07 / (1.0 + 0.02 * distance(vWorld, uEye));

    Surface s = DefaultSurface();
    s.albedo = mix(water, vec3(0.97), foam);
    s.normal = normalize(vec3(ripple.x, 1.0, ripple.y));
    s.gloss = 0.62 * (1.0 - foam);
    Shade(s);
}
