// Paints one lamp into the lamp map.
#include "mesh_inputs.glsl"

out vec4 oColor;

void main() {
    float fade = max(1.0 - dot(vUv, vUv), 0.0);
    oColor = vec4(vColor.rgb * (fade * (0.35 + 0.65 * fade * fade)), vColor.a);
}
