in vec2 vUv;
in vec4 vColor;

uniform sampler2D uPicture;

out vec4 oColor;

void main() {
#if defined(ATLAS)
    oColor = vec4(vColor.rgb, vColor.a * texture(uPicture, vUv).r);
#elif defined(TEXTURE)
    oColor = vColor * texture(uPicture, vUv);
#else
    oColor = vColor;
#endif
}
