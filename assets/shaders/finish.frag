// Takes the 3D picture to the screen: smooths edges, adds bloom and grades the colour, unless a smaller picture had that
// done before it was enlarged (GRADED).
#include "edges.glsl"
#include "grade.glsl"

void main() {
#ifdef SMOOTH_EDGES
    vec3 color = Smoothed();
#else
    vec3 color = texture(_MainTex, vUv).rgb;
#endif
#ifndef GRADED
    color = Graded(color);
#endif
    oColor = vec4(color, 1.0);
}
