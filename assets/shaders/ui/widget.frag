in vec2 vUv;
in vec4 vColor;

uniform sampler2D uPicture;

out vec4 oColor;

void main() {
#if defined(TEXTURE)
    oColor = vColor * texture(uPicture, vUv);
#else
    oColor = vColor;
#endif
}
