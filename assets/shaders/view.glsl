// What every shader knows about the camera and the scene's light. The layout mirrors ViewUniforms in the engine.
// Light is computed in squares of the colours as they are seen: as good as sRGB to the eye, and far cheaper.
layout(std140) uniform View {
    mat4 uViewProjection;
    mat4 uWorldToShadow;
    vec3 uEye;            float uTime;
    vec3 uLightDirection; float uShadowOffset;   // towards the light; metres along the normal
    vec3 uLightColor;     float uShadowTexel;
    vec3 uAmbientMean;    float uHazeScale;      // haze = distance * scale + bias
    vec3 uAmbientSlope;   float uHazeBias;       // ambient = mean + slope * normal.y
    vec3 uZenith;         float uExposure;
    vec3 uHorizon;        float uShoulder;       // 0 without tonemapping
    vec3 uGround;         float uBloomScale;     // opaque alpha = brightness * scale + bias
    vec3 uSunGlow;        float uBloomBias;
    vec3 uSunDirection;   float uLampScale;
    vec2 uLampOffset;                            // lamp map uv = world xz * scale + offset
    float uShadowFade;                           // 0: full shadows; 1: none
};

vec3 ToLight(vec3 seen) { return seen * seen; }

// The sun on a face turned to `normal`, before any shadow.
vec3 Sunlight(vec3 normal) { return uLightColor * max(dot(normal, uLightDirection), 0.0); }

// Faces turned to the light get some of it even in shadow, so that shaded walls keep their shape.
vec3 Ambient(vec3 normal) {
    return (uAmbientMean + uAmbientSlope * normal.y) * (1.0 + 0.18 * dot(normal.xz, uLightDirection.xz));
}

// The sky's gradient.
vec3 SkyLight(vec3 direction) {
    float low = 1.0 - max(direction.y, 0.0);
    low *= low;
    low *= low;
    float sunward = max(dot(direction, uSunDirection), 0.0);
    sunward *= sunward;
    return mix(uZenith, uHorizon, low * (0.6 + 0.4 * low)) + uSunGlow * (sunward * sunward * (0.25 + 0.75 * low));
}
