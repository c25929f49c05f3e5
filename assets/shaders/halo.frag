// The glow around a lamp: a hot core in a wide, faint skirt.
#include "atmosphere.glsl"
#include "mesh_inputs.glsl"

void main() {
    float squared = dot(vUv, vUv);
    float rim = max(1.0 - squared, 0.0);
    float glow = rim * rim * (0.16 + 0.9 / (1.0 + 45.0 * squared));
    oColor = vec4(vColor.rgb, vColor.a * glow * (1.0 - Haze(distance(vWorld, uEye))));
}
