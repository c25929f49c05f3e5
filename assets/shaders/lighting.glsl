// Lights a Surface: sun and shadow, sky, lamps, reflections and haze. See docs/rendering.md.
#include "atmosphere.glsl"
#include "mesh_inputs.glsl"

// A software renderer pays for every instruction of every pixel. Without a shadow map the sun and the ambient light are
// the same across a flat face, and the haze's colour changes slowly, so a matte surface takes them from its vertices.
// Glossy ones and the insides of two-sided ones, whose normals turn at each pixel, keep them per pixel.
#if !defined(SHADOWS) && !defined(COATED) && !defined(_GLOSSY) && (!defined(TWO_SIDED) || defined(_ALPHATEST))
#define LIGHT_PER_VERTEX
in vec3 vSunAndAmbient;
in vec3 vHazeColor;
#endif

struct Surface {
    vec3 albedo;
    float alpha;
    vec3 normal;  // unit length, world space
    float gloss;
    float metal;
    vec3 emission;
};

Surface DefaultSurface() {
    vec3 normal = vNormal * inversesqrt(dot(vNormal, vNormal) + 1e-20);
#ifdef TWO_SIDED
    normal = gl_FrontFacing ? normal : -normal;
#endif
    return Surface(vec3(1.0), 1.0, normal, 0.0, 0.0, vec3(0.0));
}

#ifdef SHADOWS
uniform highp sampler2DShadow uShadowMap;

float Sunlit(vec3 normal) {
    vec3 at = (uWorldToShadow * vec4(vWorld + normal * uShadowOffset, 1.0)).xyz;
#ifdef SOFT_SHADOWS
    vec3 a = vec3(0.75, 0.3, 0.0) * uShadowTexel;
    vec3 b = vec3(-0.3, 0.75, 0.0) * uShadowTexel;
    float lit = 0.25 * (texture(uShadowMap, at + a) + texture(uShadowMap, at - a) +
                        texture(uShadowMap, at + b) + texture(uShadowMap, at - b));
#else
    float lit = texture(uShadowMap, at);
#endif
    // Shadows fade out before the edge of the map.
    vec3 out3 = abs(at - 0.5);
    return max(lit, clamp(max(out3.x, max(out3.y, out3.z)) * 12.0 - 4.9, uShadowFade, 1.0));
}
#else
float Sunlit(vec3 normal) { return 1.0; }
#endif

#ifdef LAMP_MAP
uniform sampler2D uLampMap;  // rgb: light on the ground; a: the height of the lamp

vec3 LampLight(vec3 normal) {
    vec4 pool = texture(uLampMap, vWorld.xz * uLampScale + uLampOffset);
    float below = clamp((pool.a * 128.0 - 16.0 + 2.5 - vWorld.y) * 0.16, 0.0, 1.0);
    return ToLight(pool.rgb) * (below * (1.2 + 0.8 * normal.y));
}
#endif

#ifdef LOCAL_LIGHTS
const int kMaxLights = 4;
// For each light: position and 1 / range squared; colour and cone bias; direction times cone scale.
uniform vec4 uLocalLights[kMaxLights * 3];

vec3 LocalLight(vec3 normal, vec4 place, vec4 color, vec4 cone) {
    vec3 toLight = place.xyz - vWorld;
    float squared = dot(toLight, toLight) + 1e-4;
    toLight *= inversesqrt(squared);
    float reach = squared * place.w;
    float fade = max(1.0 - reach, 0.0) * clamp(color.w - dot(toLight, cone.xyz), 0.0, 1.0);
    // Rough ground throws back light that only grazes it, which is why headlights show the road.
    float facing = clamp(dot(normal, toLight) * 0.7 + 0.25, 0.0, 1.0);
    return color.rgb * (fade * fade * facing / (1.0 + 25.0 * reach));
}

vec3 LocalLights(vec3 normal) {
    vec3 sum = LocalLight(normal, uLocalLights[0], uLocalLights[1], uLocalLights[2]) +
               LocalLight(normal, uLocalLights[3], uLocalLights[4], uLocalLights[5]);
#ifdef MANY_LIGHTS
    sum += LocalLight(normal, uLocalLights[6], uLocalLights[7], uLocalLights[8]) +
           LocalLight(normal, uLocalLights[9], uLocalLights[10], uLocalLights[11]);
#endif
    return sum / (1.0 + 0.4 * sum.g);
}
#endif

// The surroundings in a mirror: sky, and under a horizon that sharpens with gloss, the ground.
vec3 Surroundings(vec3 direction, float gloss) {
    float skyline = 0.07 + 0.1 * direction.x * direction.z;
    float sky = clamp((direction.y - skyline) * (1.5 + 16.0 * gloss * gloss) + 0.5, 0.0, 1.0);
    return mix(uGround * (0.7 - 0.6 * direction.y), SkyLight(direction) * 1.25, sky);
}

// The GGX distribution, with the constant parts of the other terms folded in.
float Highlight(vec3 normal, vec3 view, float gloss) {
    float along = dot(normal, normalize(uLightDirection - view));
    float rough = 1.0 - 0.86 * gloss;
    rough *= rough;
    rough *= rough;
    float spread = along * along * (rough - 1.0) + 1.0;
    return min(0.25 * rough / (spread * spread), 80.0);
}

#ifdef COATED
// Defined by a shader that reflects in its own way. `matte` is what the surface gives off without any reflection.
vec3 Coated(inout Surface s, vec3 matte, vec3 view, vec3 sun, vec3 lamps);
#endif

// A large program pays for haze only where the camera has it.
void OutputThroughHaze(vec3 light, float alpha, vec3 direction, float distance) {
#if defined(HAZE) && defined(LIGHT_PER_VERTEX)
    AddHaze(light, alpha, vHazeColor, distance);
#elif defined(HAZE)
    AddHaze(light, alpha, SkyLight(direction), distance);
#endif
    Output(light, alpha);
}

void Shade(Surface s) {
#ifndef SHADOW_PASS
    vec3 view = vWorld - uEye;
    float squared = dot(view, view);
    float nearness = inversesqrt(squared);
    view *= nearness;

    vec3 albedo = ToLight(s.albedo);
    vec3 lamps = vec3(0.0);
#ifdef LAMP_MAP
    lamps += LampLight(s.normal);
#endif
#ifdef LOCAL_LIGHTS
    lamps += LocalLights(s.normal);
#endif
#ifdef LIGHT_PER_VERTEX
    vec3 light = albedo * (vSunAndAmbient + lamps);
#else
    vec3 sun = Sunlight(s.normal) * Sunlit(s.normal);
    vec3 light = albedo * (sun + Ambient(s.normal) + lamps);
#endif

#if defined(COATED)
    light = Coated(s, light, view, sun, lamps);
#elif defined(_GLOSSY)
    float facing = -dot(view, s.normal);
    float grazing = 1.0 - clamp(facing, 0.0, 1.0);
    float fresnel = grazing * grazing;
    fresnel = (0.05 + 0.7 * fresnel * fresnel * s.gloss) * s.gloss;
    vec3 mirror = mix(vec3(fresnel), albedo * (1.0 - fresnel) + fresnel, s.metal);
    vec3 seen = Surroundings(view + 2.0 * facing * s.normal, s.gloss) + 0.4 * lamps;
    vec3 reflected = mirror * (seen + sun * Highlight(s.normal, view, s.gloss));
    light *= (1.0 - fresnel) * (1.0 - 0.7 * s.metal);
#ifdef BLEND_ALPHA
    // Glass hides what is behind it by as much as it reflects.
    float cover = s.alpha + (1.0 - s.alpha) * min(fresnel + reflected.g, 1.0);
    light = (light * s.alpha + reflected) / max(cover, 1e-3);
    s.alpha = cover;
#else
    light += reflected;
#endif
#endif

    OutputThroughHaze(light + ToLight(s.emission), s.alpha, view, squared * nearness);
#endif
}
