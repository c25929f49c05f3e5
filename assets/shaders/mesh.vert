#include "view.glsl"

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aExtras;
// For each instance: the rows of its matrix, and its tint.
layout(location = 5) in vec4 aRow0;
layout(location = 6) in vec4 aRow1;
layout(location = 7) in vec4 aRow2;
layout(location = 8) in vec4 aTint;

out vec3 vWorld;
out vec3 vNormal;
out vec3 vLocal;
out vec3 vLocalNormal;
out vec2 vUv;
out vec4 vColor;
out vec4 vExtras;
flat out vec4 vTint;
// Without a shadow map to vary it across a face, a matte surface takes the sun, the ambient light and the colour of the
// haze from its vertices (see lighting.glsl). Unless the fragment shader reads them, they cost nothing.
out vec3 vSunAndAmbient;
out vec3 vHazeColor;

void main() {
#ifdef DISPLACE
    vec4 local = vec4(Displace(aPosition, aExtras), 1.0);
#else
    vec4 local = vec4(aPosition, 1.0);
#endif
    vWorld = vec3(dot(aRow0, local), dot(aRow1, local), dot(aRow2, local));
    // Dividing by the squared scale makes the matrix its own inverse transpose.
    vec3 normal = aNormal / (aRow0.xyz * aRow0.xyz + aRow1.xyz * aRow1.xyz + aRow2.xyz * aRow2.xyz + 1e-12);
    vNormal = vec3(dot(aRow0.xyz, normal), dot(aRow1.xyz, normal), dot(aRow2.xyz, normal));
    vLocal = aPosition;
    vLocalNormal = aNormal;
    vUv = aUv;
    vColor = aColor;
    vExtras = aExtras;
    vTint = aTint;
    gl_Position = uViewProjection * vec4(vWorld, 1.0);
    vec3 unit = normalize(vNormal);
    vSunAndAmbient = Sunlight(unit) + Ambient(unit);
    vHazeColor = SkyLight(normalize(vWorld - uEye));
}
