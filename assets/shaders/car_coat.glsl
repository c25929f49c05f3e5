// The lacquer, glass and chrome of a vehicle. What they mirror is made up: house fronts a little way off on every side,
// under clouds. Both are fixed in the world, so they slide over the body as it drives.
#define COATED
#include "lighting.glsl"

const vec3 kLuma = vec3(0.3, 0.55, 0.15);

vec3 Street(vec3 ray, float gloss, vec3 lamps) {
#ifdef TRAFFIC
    return Surroundings(ray, gloss) + 0.4 * lamps;
#else
    const float kReach = 11.0;  // metres to the houses
    float level = inversesqrt(dot(ray.xz, ray.xz) + 1e-3);
    vec2 wall = vWorld.xz + ray.xz * (level * kReach);
    vec2 wave = sin(wall * 0.33 + wall.yx * 0.19);
    vec2 block = clamp(wave * 7.0, -1.0, 1.0);
    float height = ray.y * level * kReach;
    float sharp = 0.2 + 2.2 * gloss * gloss;
    float sky = clamp((height - 2.2 - 0.6 * block.x - 0.35 * block.y) * sharp + 0.5, 0.0, 1.0);
    float road = clamp(0.5 - (height + 0.9) * sharp, 0.0, 1.0);

    vec2 overhead = ray.xz * (3.4 / (abs(ray.y) + 0.3)) + vWorld.xz * 0.11;
    float cloud = smoothstep(0.1, 0.34, sin(overhead.x + sin(overhead.y)) * sin(overhead.y * 0.8 + 1.0));
    cloud *= clamp(ray.y * 4.0 - 0.4, 0.0, 1.0);  // low ones would be so small that they looked like dents

    vec3 daylight = uAmbientMean + 0.45 * uLightColor;
    vec3 houses = (daylight + lamps) * (0.24 + 0.14 * block.x * block.y);
    vec3 above = SkyLight(ray) * 1.5 + cloud * (0.7 * daylight + 2.5 * lamps) + 0.25 * lamps;
    return mix(mix(houses, above, sky), (daylight + lamps) * (0.08 - 0.3 * ray.y), road);
#endif
}

vec3 Coated(inout Surface s, vec3 matte, vec3 view, vec3 sun, vec3 lamps) {
    float facing = -dot(view, s.normal);
    float grazing = 1.0 - clamp(facing, 0.0, 1.0);
    grazing *= grazing;
    vec3 albedo = ToLight(s.albedo);
    vec3 seen = Street(view + 2.0 * facing * s.normal, s.gloss, lamps);
    vec3 glint = sun * Highlight(s.normal, view, s.gloss);
#ifdef BLEND_ALPHA
    // Glass hides what is behind it by as much as it reflects.
    float fresnel = 0.06 + 0.4 * grazing * grazing;
    vec3 reflected = fresnel * (seen + 0.5 * glint);
    float cover = s.alpha + (1.0 - s.alpha) * min(fresnel + reflected.g, 1.0);
    vec3 light = (matte * s.alpha + reflected) / max(cover, 1e-3);
    s.alpha = cover;
    return light;
#else
    // A blue sky added to red paint makes pink. So the sky loses most of its colour, and only what is much brighter than
    // the day around it shows white; the rest takes the colour of the paint.
    float luma = dot(seen, kLuma);
    seen = mix(seen, vec3(luma), 0.7);
    float white = 0.12 + 0.6 * smoothstep(0.45, 1.1, luma / (uAmbientMean.g + 0.45 * uLightColor.g + lamps.g));
    float brightest = max(albedo.r, max(albedo.g, albedo.b)) + 0.02;
    vec3 hue = mix((albedo + 0.02) / brightest, vec3(1.0), white);
    float fresnel = (0.075 + 0.4 * grazing * grazing) * s.gloss * s.gloss;
    vec3 flake = albedo * (0.7 * seen + 0.3 * sun * Highlight(s.normal, view, 0.45));
    return mix(matte, flake, s.metal) * (1.0 - fresnel) + fresnel * (hue * seen + glint);
#endif
}
