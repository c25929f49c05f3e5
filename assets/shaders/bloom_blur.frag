// Nine taps of a Gaussian from five reads, each between two pixels.
in vec2 vUv;
out vec4 oColor;

uniform sampler2D _MainTex;
uniform vec2 _Step;

vec4 Pair(float distance) { return texture(_MainTex, vUv + _Step * distance) + texture(_MainTex, vUv - _Step * distance); }

void main() { oColor = texture(_MainTex, vUv) * 0.227 + Pair(1.385) * 0.316 + Pair(3.231) * 0.0705; }
