#include "atmosphere.glsl"
#include "mesh_inputs.glsl"

void main() {
    float edge = min((1.0 - abs(vUv.x * 2.0 - 1.0)) * 3.5, 1.0);
    Output(ToLight(vColor.rgb), vColor.a * edge * (1.0 - Haze(distance(vWorld, uEye))));
}
