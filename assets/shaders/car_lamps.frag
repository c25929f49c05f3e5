// The lenses of the player's car. Mesh::uvs run from -1 to 1 across each, and Mesh::extras.z is 1 on a round one.
#include "car_coat.glsl"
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

// 0..1, and even once the waves are too fine to be seen.
float Waves(float phase) { return 0.5 + 0.5 * cos(phase * 6.283) * clamp(1.5 - 3.5 * fwidth(phase), 0.0, 1.0); }

void main() {
    // The tail lamps also run by day, or they would be lost on a red car.
    float red = Is(kTail) * max(max(0.9 * _DRL, 1.15 * _Tail_Intensity), 1.9 * _Brake_Intensity) +
                Is(kBrake) * max(0.3 * _Tail_Intensity, 2.3 * _Brake_Intensity);
    float warm = Is(kLowBeam) * min(1.8 * _Low_Head_Light, 2.3) + Is(kHighBeam) * 2.3 * _Head_Lights + Is(kFog) * 1.7 * _Milha;
    float cool = Is(kReverse) * 1.7 * _Reverse_Intensity + Is(kDaytime) * 1.5 * _DRL;
    float amber = Is(kBlinkLeft) * max(_Blink_Left_Intensity, _Hazard) + Is(kBlinkRight) * max(_Blink_Right_Intensity, _Hazard);

    // A round lens has rings and a long one flutes, over a reflector that is brightest in the middle.
    float isRound = vExtras.z;
    vec2 squared = vUv * vUv;
    float rim = mix(max(squared.x * squared.x * squared.x, squared.y), squared.x + squared.y, isRound);
    float optics = Waves(mix((abs(vLocal.x) - vLocal.z * sign(vNormal.z)) * 42.0, sqrt(rim) * 2.6, isRound));
    float core = 1.0 - min(rim, 1.0);
    float shape = (0.55 + 0.45 * core) * (0.78 + 0.22 * optics);
    // A headlamp's bulb sits behind a dark ball of glass.
    float projector = (Is(kLowBeam) + Is(kHighBeam)) * (1.0 - smoothstep(0.36, 0.5, rim));

    Surface s = DefaultSurface();
    s.albedo = mix(vColor.rgb * (shape + 0.12), vec3(0.16, 0.22, 0.32) + 0.3 * max(vUv.y, 0.0), projector);
    s.gloss = vExtras.x;
    s.emission = (kRed * red + kWarm * warm + kCool * cool + kAmber * (2.0 * amber)) * shape;
    // What is too bright for red alone burns yellow at its heart.
    s.emission += vec3(0.0, 0.55, 0.3) * (clamp(red - 1.2, 0.0, 0.8) * core * core);
    Shade(s);
}
