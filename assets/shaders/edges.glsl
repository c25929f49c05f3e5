// Anti-aliasing of a finished picture. It must be read at the centres of its pixels.
in vec2 vUv;
out vec4 oColor;

uniform sampler2D _MainTex;
uniform vec2 _Step;  // one pixel

float Luma(vec2 corner) { return dot(texture(_MainTex, vUv + corner * _Step).rgb, vec3(0.3, 0.55, 0.15)); }

// Blurs along the edge that the four corners of the pixel reveal, and not at all where there is none.
vec3 Smoothed() {
    float rising = Luma(vec2(0.5, 0.5)) - Luma(vec2(-0.5, -0.5));
    float falling = Luma(vec2(0.5, -0.5)) - Luma(vec2(-0.5, 0.5));
    vec2 along = vec2(falling - rising, falling + rising);
    vec2 size = abs(along);
    float edge = clamp(max(size.x, size.y) * 12.0 - 0.5, 0.0, 1.0);
    along = clamp(along / (min(size.x, size.y) * 2.0 + max(size.x, size.y) * 0.6 + 1e-4), -1.5, 1.5) * edge * 0.75;
    return 0.5 * (texture(_MainTex, vUv + along * _Step).rgb + texture(_MainTex, vUv - along * _Step).rgb);
}
