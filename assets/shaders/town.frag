// Everything in town. The layers of the texture are listed in content/city/scenery/Surfaces.h, and a vertex's extras are:
// x the layer, y its glow at night, z the share of its windows that are lit, w 1 where alpha cuts instead of tinting.
#include "lighting.glsl"

uniform mediump sampler2DArray _MainTex;

// Each repeat of the texture is one room, dark or lit for the whole night in a shade of its own.
vec3 WindowLight(vec3 texel) {
    vec2 room = floor(vUv);
    float luck = fract(fract(dot(room, vec2(0.7548, 0.5698))) * (17.3 + room.x + 1.7 * room.y));
    float glass = clamp((texel.b - texel.g) * 14.0 - 0.2, 0.0, 1.0);
    vec3 lamp = mix(vec3(1.0, 0.72, 0.36), vec3(1.0, 0.93, 0.78), fract(luck * 7.0));
    return lamp * (0.55 + 0.9 * texel.rgg) * (glass * step(luck + 0.001, vExtras.z));
}

void main() {
    vec3 at = vec3(vUv, vExtras.x * 255.0);
#ifdef _GROUND
    // Sharper than the filter would choose at the flat angles that the ground is seen from.
    vec4 texel = texture(_MainTex, at, -1.0);
#else
    vec4 texel = texture(_MainTex, at, -0.4);
#endif
    Surface s = DefaultSurface();
#ifdef _ALPHATEST
    if (texel.a < 0.45 * vExtras.w) discard;
    texel.a = max(texel.a, vExtras.w);
    // Light passes through leaves: both sides shade alike.
    s.normal = mix(s.normal, normalize(vNormal), vExtras.w);
#endif
    s.albedo = texel.rgb * mix(vec3(1.0), vColor.rgb, texel.a);
#if defined(_ENVIRONMENT_NIGHT) && !defined(_GROUND)
    s.emission = s.albedo * (1.5 * vExtras.y) + WindowLight(texel.rgb);
#endif
    Shade(s);
}
