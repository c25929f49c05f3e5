#include "atmosphere.glsl"

in vec2 vUv;

uniform vec3 _Corner;  // the view ray through the lower left corner, and how it changes across the screen
uniform vec3 _Across;
uniform vec3 _Upwards;
uniform vec4 _SunDisc;
uniform float _Flare;
uniform vec3 _Moon;
uniform float _Stars;
uniform vec4 _CloudLight;
uniform vec4 _CloudShade;
uniform vec3 _Clouds;         // offset and cover
uniform sampler2D _NoiseTex;  // r: cloud density; g: the same a little further on

vec3 Sun(vec3 direction) {
    float away = max(1.0 - dot(direction, uSunDirection), 0.0);
    float disc = clamp((0.00042 - away) * 9000.0, 0.0, 1.0);
    float glare = _Flare * 0.9 / (1.0 + away * 700.0);
    return ToLight(_SunDisc.rgb) * (disc * 6.0 + glare);
}

#ifdef NIGHT_SKY
// At most one star in each cell of a grid around the viewer.
float Stars(vec3 direction) {
    vec3 at = direction * 90.0;
    vec3 hash = fract(floor(at) * vec3(0.1031, 0.1030, 0.0973));
    hash += dot(hash, hash.yxz + 33.33);
    hash = fract((hash.xxy + hash.yxx) * hash.zyx);
    vec3 off = fract(at) - 0.2 - 0.6 * hash;
    float brightness = max(fract(hash.x * 57.0) * 1.8 - 0.9, 0.0);
    return max(1.0 - dot(off, off) * 55.0, 0.0) * brightness * brightness * clamp(direction.y * 4.0 - 0.2, 0.0, 1.0);
}

vec3 Moon(vec3 direction) {
    vec3 off = direction - _Moon;
    float away = dot(off, off);
    float disc = clamp((0.0008 - away) * 9000.0, 0.0, 1.0);
    off -= vec3(0.016, 0.009, 0.0);
    float lit = clamp((dot(off, off) - 0.0005) * 4000.0, 0.03, 1.0);
    return vec3(0.85, 0.92, 1.0) * (disc * lit * 1.5 + 0.05 / (1.0 + away * 220.0));
}
#endif

void main() {
    vec3 direction = normalize(_Corner + _Across * vUv.x + _Upwards * vUv.y);
    vec3 gradient = SkyLight(direction);
    vec3 bodies = Sun(direction);
#ifdef NIGHT_SKY
    bodies += (Moon(direction) + Stars(direction)) * _Stars;
#endif

    float up = max(direction.y, 0.0);
    vec2 noise = texture(_NoiseTex, direction.xz * (0.2 / (up + 0.22)) + _Clouds.xy).rg;
    float depth = noise.r + _Clouds.z * 0.5 - 0.74;
    float cover = smoothstep(0.0, 0.11, depth) * clamp(up * 7.0 - 0.25, 0.0, 0.96);
    float shade = clamp(depth * 3.2 + (noise.g - noise.r) * 5.0, 0.0, 1.0);
    vec3 cloud = ToLight(mix(_CloudLight.rgb, _CloudShade.rgb, shade)) * (1.3 - 0.4 * shade) + min(bodies, 0.6) * 0.4;

    Output(mix(gradient + bodies * clamp(direction.y * 60.0 + 0.5, 0.0, 1.0), cloud, cover), 1.0);
}
