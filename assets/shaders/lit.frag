#include "lighting.glsl"

// A map that the material leaves out is white, so one variant serves with and without each (a software renderer keeps
// about a megabyte for every variant linked).

uniform vec4 _Color;
uniform sampler2D _MainTex;
uniform float _Cutoff;
uniform float _Gloss;
uniform float _Metal;
uniform vec4 _EmissionColor;
uniform sampler2D _EmissionMap;
uniform float _Glow;
uniform float _NightGlow;

vec3 Emission(vec3 albedo) {
#ifdef _ENVIRONMENT_NIGHT
    vec3 emission = albedo * (vExtras.y * _NightGlow);
#else
    vec3 emission = albedo * (vExtras.y * _Glow);
#endif
#if defined(_EMISSION) && (defined(_ENVIRONMENT_NIGHT) || !defined(_NIGHT_ONLY))
    emission += _EmissionColor.rgb * texture(_EmissionMap, vUv).rgb;
#endif
    return emission;
}

void main() {
    vec4 color = vColor * mix(_Color * vTint, vec4(1.0), vExtras.w) * texture(_MainTex, vUv);
#ifdef _ALPHATEST
    if (color.a < _Cutoff) discard;
#endif
    Surface s = DefaultSurface();
    s.albedo = color.rgb;
    s.alpha = color.a;
    s.gloss = min(_Gloss + vExtras.x, 1.0);
    s.metal = min(_Metal + vExtras.z, 1.0);
    s.emission = Emission(color.rgb);
    Shade(s);
}
