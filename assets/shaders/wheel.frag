// Rim, tyre and brake. Mesh::extras: gloss, part / 3 (1 the rim's face, 2 its pockets, 3 the caliper), metal.
// A colour's alpha is how far it covers the factory finish.
#define _GLOSSY
#include "lighting.glsl"
#include "car_dirt.glsl"

uniform vec4 _Wheel_Color;
uniform vec4 _Color_Part_0;
uniform vec4 _Color_Part_1;
uniform vec4 _BrakeColor;
uniform float _DirtLevel;
uniform float _Mudness;

vec3 Coat(vec3 under, vec4 color, float mask) { return mix(under, color.rgb, color.a * mask); }

void main() {
    vec3 is = step(abs(vExtras.y * 3.0 - vec3(1.0, 2.0, 3.0)), vec3(0.5));
    vec3 albedo = Coat(vColor.rgb, _Wheel_Color, is.x + is.y);
    albedo = Coat(Coat(Coat(albedo, _Color_Part_0, is.x), _Color_Part_1, is.y), _BrakeColor, is.z);
    // The tread is where the vertex alpha falls to 0: grooves run around it.
    float groove = step(0.72, fract(vLocal.x * 24.0 + 0.36)) * step(vColor.a, 0.05);

    Surface s = DefaultSurface();
    s.albedo = albedo * (1.0 - 0.6 * groove);
    s.gloss = vExtras.x;
    s.metal = vExtras.z;
    Soil(s, _DirtLevel, _Mudness, 0.45);
    Shade(s);
}
