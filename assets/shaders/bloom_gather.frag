// Shrinks the picture to a quarter each way, keeping only what shines.
in vec2 vUv;
out vec4 oColor;

uniform sampler2D _MainTex;
uniform vec2 _Step;

vec3 Shine(vec2 offset) {
    vec4 pixel = texture(_MainTex, vUv + offset * _Step);
    return pixel.rgb * pixel.rgb * pixel.a;
}

void main() {
    oColor = vec4(0.25 * (Shine(vec2(-1, -1)) + Shine(vec2(1, -1)) + Shine(vec2(-1, 1)) + Shine(vec2(1, 1))), 1.0);
}
