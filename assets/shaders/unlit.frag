#include "atmosphere.glsl"
#include "mesh_inputs.glsl"

uniform vec4 _Color;
uniform sampler2D _MainTex;
uniform float _Cutoff;

void main() {
    vec4 color = vColor * _Color * vTint;
#ifdef HAS_MainTex
    color *= texture(_MainTex, vUv);
#endif
#ifdef _ALPHATEST
    if (color.a < _Cutoff) discard;
#endif
    vec3 light = ToLight(color.rgb);
#ifdef _DAYLIGHT
    // Smoke has no faces to light, but it darkens with the day.
    light *= uAmbientMean + uAmbientSlope + uLightColor * 0.45 + 0.04;
#endif
    vec3 view = vWorld - uEye;
    float distance = length(view);
    OutputThroughHaze(light, color.a, view / distance, distance);
}
