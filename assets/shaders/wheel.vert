// Wheels are modelled about x with a rim of size 1.5. Mesh::extras.w is how far a vertex follows the rim's size.
#define DISPLACE

uniform float _Radius;

vec3 Displace(vec3 position, vec4 extras) {
    float size = clamp(_Radius / 1.5, 0.75, 1.36);
    return vec3(position.x, position.yz * mix(1.0, size, extras.w));
}

#include "mesh.vert"
