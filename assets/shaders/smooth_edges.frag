#define LONG_EDGES
#include "edges.glsl"

void main() { oColor = vec4(Smoothed(), 1.0); }
