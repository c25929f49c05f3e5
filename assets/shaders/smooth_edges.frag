// A picture smaller than the screen is smoothed, bloomed and graded at its own size, which leaves the pass that enlarges
// it to the screen a single read.
#define LONG_EDGES
#include "edges.glsl"
#include "grade.glsl"

void main() { oColor = vec4(Graded(Smoothed()), 1.0); }
