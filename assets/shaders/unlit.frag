#include "atmosphere.glsl"
#include "mesh_inputs.glsl"

in vec3 vHazeColor;

// Without a texture of its own, _MainTex is white. Haze and `_Daylight` come from uniforms rather than keywords:
// they cost a few instructions, and each variant linked keeps about half a megabyte with a software renderer.
uniform vec4 _Color;
uniform sampler2D _MainTex;
uniform float _Cutoff;
uniform float _Daylight;

void main() {
    vec4 color = vColor * _Color * vTint * texture(_MainTex, vUv);
#ifdef _ALPHATEST
    if (color.a < _Cutoff) discard;
#endif
    vec3 light = ToLight(color.rgb);
    // Smoke has no faces to light, but it darkens with the day.
    if (_Daylight > 0.0) light *= uAmbientMean + uAmbientSlope + uLightColor * 0.45 + 0.04;
    AddHaze(light, color.a, vHazeColor, distance(vWorld, uEye));
    Output(light, color.a);
}
