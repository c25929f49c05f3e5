// People dressed from the wardrobe. Vertices with extras.w = 0 take the garment's or the skin's colour from the base
// map and `_Color`; the others (buttons, soles, lenses) keep their own. On a head, `_Hair_Map` paints a hairline in
// `_Hair_Color`, as strongly as `_Hair_Alpha`.
#include "lighting.glsl"

uniform vec4 _Color;
uniform sampler2D _BaseMap;
uniform sampler2D _Hair_Map;
uniform vec4 _Hair_Color;
uniform float _Hair_Alpha;

void main() {
    // A map left out is white, and a head without a hairline has no `_Hair_Alpha`: one variant serves them all.
    vec4 dyed = _Color * vTint * texture(_BaseMap, vUv);
    float hair = texture(_Hair_Map, vUv).a * _Hair_Alpha;
    dyed.rgb = mix(dyed.rgb, _Hair_Color.rgb, hair);
    vec4 color = vColor * mix(dyed, vec4(1.0), vExtras.w);
    Surface s = DefaultSurface();
    s.albedo = color.rgb;
    s.alpha = color.a;
    Shade(s);
}
