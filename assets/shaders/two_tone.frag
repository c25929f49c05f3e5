// Two colours on one mesh. Mesh::extras: gloss, 1 for the second colour, metal, and 1 to keep the vertex colour.
#define _GLOSSY
#include "lighting.glsl"

uniform vec4 _Color;
uniform vec4 _ColorSec;

void main() {
    Surface s = DefaultSurface();
    s.albedo = vColor.rgb * mix(mix(_Color.rgb, _ColorSec.rgb, vExtras.y), vec3(1.0), vExtras.w);
    s.gloss = vExtras.x;
    s.metal = vExtras.z;
    Shade(s);
}
