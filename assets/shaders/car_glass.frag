// A vehicle's windows. The alpha of _Color is how dark they are.
#include "car_coat.glsl"

uniform vec4 _Color;

void main() {
    Surface s = DefaultSurface();
    s.albedo = _Color.rgb;
    s.alpha = _Color.a;
    s.gloss = 1.0;
    Shade(s);
}
