in vec3 vWorld;
in vec3 vNormal;
in vec3 vLocal;
in vec3 vLocalNormal;
in vec2 vUv;
in vec4 vColor;
in vec4 vExtras;
flat in vec4 vTint;
