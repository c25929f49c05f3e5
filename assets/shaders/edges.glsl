// Anti-aliasing of a finished picture. It must be read at the centres of its pixels.
in vec2 vUv;
out vec4 oColor;

uniform sampler2D _MainTex;
uniform vec2 _Step;  // one pixel

float Luma(vec3 color) { return dot(color, vec3(0.3, 0.55, 0.15)); }
vec3 Read(vec2 pixels) { return texture(_MainTex, vUv + pixels * _Step).rgb; }
vec3 BothWays(vec2 pixels) { return 0.5 * (Read(pixels) + Read(-pixels)); }

// The brightness of one pixel, `x` and `y` pixels away; those beyond the edge repeat it, as the filter would.
float LumaAt(ivec2 centre, ivec2 last, int x, int y) {
    return Luma(texelFetch(_MainTex, clamp(centre + ivec2(x, y), ivec2(0), last), 0).rgb);
}

// Blurs along the edge that the four corners of the pixel reveal, and not at all where there is none.
vec3 Smoothed() {
    // Each corner is the mean of the four pixels that meet there: nine single reads cost less than four filtered ones.
    ivec2 size = textureSize(_MainTex, 0);
    ivec2 centre = ivec2(vUv * vec2(size)), last = size - 1;
    float a = LumaAt(centre, last, -1, 1), b = LumaAt(centre, last, 0, 1), c = LumaAt(centre, last, 1, 1);
    float d = LumaAt(centre, last, -1, 0), e = LumaAt(centre, last, 0, 0), f = LumaAt(centre, last, 1, 0);
    float g = LumaAt(centre, last, -1, -1), h = LumaAt(centre, last, 0, -1), i = LumaAt(centre, last, 1, -1);
    vec2 top = 0.25 * vec2(a + b + d + e, b + c + e + f);
    vec2 bottom = 0.25 * vec2(d + e + g + h, e + f + h + i);
    float rising = top.y - bottom.x, falling = bottom.y - top.x;
    vec2 along = vec2(falling - rising, falling + rising);
    float major = max(abs(along.x), abs(along.y)), minor = min(abs(along.x), abs(along.y));
    float edge = clamp(major * 14.0 - 0.4, 0.0, 1.0);
    along = clamp(along / (minor * 2.0 + major * 0.6 + 1e-4), -1.5, 1.5) * edge * 0.75;
    vec3 near = BothWays(along);
#ifdef LONG_EDGES
    // Nearly level and upright edges step rarely and need a longer reach, unless that runs into something else.
    vec3 far = 0.5 * (near + BothWays(along * 2.8));
    vec2 darkest = min(top, bottom), brightest = max(top, bottom);
    float luma = Luma(far);
    if (luma >= min(darkest.x, darkest.y) && luma <= max(brightest.x, brightest.y) && minor < major * 0.4) return far;
#endif
    return near;
}
