// The lenses of the player's car.
#define _GLOSSY
#include "lighting.glsl"
#include "car_channels.glsl"

uniform float _Tail_Intensity;
uniform float _Brake_Intensity;
uniform float _Reverse_Intensity;
uniform float _Low_Head_Light;
uniform float _Head_Lights;
uniform float _Milha;
uniform float _DRL;
uniform float _Blink_Left_Intensity;
uniform float _Blink_Right_Intensity;
uniform float _Hazard;

void main() {
    Surface s = DefaultSurface();
    s.albedo = vColor.rgb;
    s.gloss = vExtras.x;
    float red = Is(kTail) * max(1.45 * _Tail_Intensity, 2.1 * _Brake_Intensity) +
                Is(kBrake) * max(0.55 * _Tail_Intensity, 2.4 * _Brake_Intensity);
    float warm = Is(kLowBeam) * min(1.8 * _Low_Head_Light, 2.3) + Is(kHighBeam) * 2.3 * _Head_Lights + Is(kFog) * 1.7 * _Milha;
    float cool = Is(kReverse) * 1.5 * _Reverse_Intensity + Is(kDaytime) * 1.3 * _DRL;
    float amber = Is(kBlinkLeft) * max(_Blink_Left_Intensity, _Hazard) + Is(kBlinkRight) * max(_Blink_Right_Intensity, _Hazard);
    s.emission = kRed * red + kWarm * warm + kCool * cool + kAmber * (1.8 * amber);
    Shade(s);
}
