// The last touches to a finished picture: the bloom added, then the colour graded. Reads the bloom where `vUv` is.
uniform sampler2D _BloomTex;
uniform float _BloomIntensity;
uniform float _Saturation;
uniform vec3 _Scale;  // contrast, lift and gain together
uniform vec3 _Offset;
uniform vec3 _Power;

vec3 Graded(vec3 color) {
#ifdef HAS_BloomTex
    color += texture(_BloomTex, vUv).rgb * _BloomIntensity * (1.0 - 0.7 * color);
#endif
    color = mix(vec3(dot(color, vec3(0.3, 0.55, 0.15))), color, _Saturation) * _Scale + _Offset;
#ifdef GAMMA
    color = pow(max(color, 0.0), _Power);
#endif
    return color;
}
