// A vehicle's body. Mesh::extras: gloss, lamp channel / 15, metal, and 0 for paint. The vertex alpha is how much dirt
// settles there. With TRAFFIC it draws the lamps too, and has no inside.
#include "car_coat.glsl"
#include "car_dirt.glsl"
#include "car_channels.glsl"

uniform vec4 _Color;
uniform sampler2D _MainTex;
uniform float _UseVehicleSkin;
uniform float _DirtLevel;
uniform float Mudness;

const float kPaintFlake = 0.5;
const float kBounce = 0.6;
const vec3 kLining = vec3(0.36, 0.37, 0.4), kHeadlining = vec3(0.66, 0.65, 0.62);

#ifdef TRAFFIC
uniform float _FrontLights;
uniform float _RearLights;
uniform float _BrakeLights;
uniform float _ReverseLights;
uniform float _BlinkLeft;
uniform float _BlinkRight;

vec3 TrafficLamps() {
    return kRed * (Is(kTail) * max(1.2 * _RearLights, 1.9 * _BrakeLights)) + kWarm * (Is(kLowBeam) * 1.9 * _FrontLights) +
           kCool * (Is(kReverse) * 1.5 * _ReverseLights) +
           kAmber * (1.8 * (Is(kBlinkLeft) * _BlinkLeft + Is(kBlinkRight) * _BlinkRight));
}
#endif

// Outside traffic, extras.y runs from 0 to 1 across a strip with the gap between two panels down its middle.
float ShutLine() {
    const float kHalfGap = 0.12;
    float pixel = fwidth(vExtras.y) + 1e-4;
    return clamp((kHalfGap - abs(vExtras.y - 0.5)) / pixel + 0.5, 0.0, min(1.0, 2.0 * kHalfGap / pixel));
}

void main() {
    vec3 paint = _Color.rgb * vTint.rgb;
#ifdef HAS_MainTex
    vec4 skin = texture(_MainTex, vUv);
    paint = mix(paint, skin.rgb, skin.a * _UseVehicleSkin);
#endif
    Surface s = DefaultSurface();
    s.albedo = vColor.rgb * mix(paint, vec3(1.0), vExtras.w);
    s.gloss = vExtras.x;
    s.metal = vExtras.z + kPaintFlake * (1.0 - vExtras.w);
    // Paint darkens towards the sills.
    s.albedo *= 1.0 - 0.3 * vColor.a * vColor.a * (1.0 - vExtras.w);
#ifdef TRAFFIC
    s.emission = TrafficLamps();
#else
    s.albedo *= 1.0 - 0.85 * ShutLine();
    s.gloss *= 1.0 - ShutLine();
    Soil(s, _DirtLevel, Mudness, vColor.a);
    // The back of the skin is the lining of the cabin and of every panel.
    float outside = float(gl_FrontFacing);
    s.albedo = mix(mix(kHeadlining, kLining, min(vColor.a * 5.0, 1.0)), s.albedo, outside);
    s.gloss *= outside;
    s.metal *= outside;
#endif
    // The street throws light back, which keeps paint and chrome in the shade from going dull.
    s.emission += s.albedo * (kBounce * sqrt(uAmbientMean.g) * max(1.0 - vExtras.w, vExtras.z));
    Shade(s);
}
