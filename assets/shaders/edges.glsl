// Anti-aliasing of a finished picture. It must be read at the centres of its pixels.
in vec2 vUv;
out vec4 oColor;

uniform sampler2D _MainTex;
uniform vec2 _Step;  // one pixel

float Luma(vec3 color) { return dot(color, vec3(0.3, 0.55, 0.15)); }
vec3 Read(vec2 pixels) { return texture(_MainTex, vUv + pixels * _Step).rgb; }
vec3 BothWays(vec2 pixels) { return 0.5 * (Read(pixels) + Read(-pixels)); }

// Blurs along the edge that the four corners of the pixel reveal, and not at all where there is none.
vec3 Smoothed() {
    vec2 top = vec2(Luma(Read(vec2(-0.5, 0.5))), Luma(Read(vec2(0.5, 0.5))));
    vec2 bottom = vec2(Luma(Read(vec2(-0.5, -0.5))), Luma(Read(vec2(0.5, -0.5))));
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
