// Takes the 3D picture to the screen: smooths edges, adds bloom and grades the colour.
in vec2 vUv;
out vec4 oColor;

uniform sampler2D _MainTex;
uniform vec2 _Step;  // one pixel
uniform sampler2D _BloomTex;
uniform float _BloomIntensity;
uniform float _Saturation;
uniform vec3 _Scale;  // contrast, lift and gain together
uniform vec3 _Offset;
uniform vec3 _Power;

#ifdef SMOOTH_EDGES
float Luma(vec2 corner) { return dot(texture(_MainTex, vUv + corner * _Step).rgb, vec3(0.3, 0.55, 0.15)); }

// Blurs along the edge that the four corners of the pixel reveal, and not at all where there is none.
vec3 Picture() {
    float rising = Luma(vec2(0.5, 0.5)) - Luma(vec2(-0.5, -0.5));
    float falling = Luma(vec2(0.5, -0.5)) - Luma(vec2(-0.5, 0.5));
    vec2 along = vec2(falling - rising, falling + rising);
    vec2 size = abs(along);
    float edge = clamp(max(size.x, size.y) * 12.0 - 0.5, 0.0, 1.0);
    along = clamp(along / (min(size.x, size.y) * 2.0 + max(size.x, size.y) * 0.6 + 1e-4), -1.5, 1.5) * edge * 0.75;
    return 0.5 * (texture(_MainTex, vUv + along * _Step).rgb + texture(_MainTex, vUv - along * _Step).rgb);
}
#else
vec3 Picture() { return texture(_MainTex, vUv).rgb; }
#endif

void main() {
    vec3 color = Picture();
#ifdef HAS_BloomTex
    color += texture(_BloomTex, vUv).rgb * _BloomIntensity * (1.0 - 0.7 * color);
#endif
    color = mix(vec3(dot(color, vec3(0.3, 0.55, 0.15))), color, _Saturation) * _Scale + _Offset;
#ifdef GAMMA
    color = pow(max(color, 0.0), _Power);
#endif
    oColor = vec4(color, 1.0);
}
