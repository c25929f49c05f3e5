#include "lighting.glsl"

uniform sampler2D _MainTex;  // rgb: the blended layers; a: their grain
uniform sampler2D _DetailTex;

void main() {
    vec4 ground = texture(_MainTex, vUv);
    Surface s = DefaultSurface();
    s.albedo = ground.rgb * (1.0 + ground.a * (texture(_DetailTex, vWorld.xz * 0.045).b * 2.0 - 1.0));
    Shade(s);
}
