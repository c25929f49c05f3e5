// Dust and mud on a vehicle. `exposure` is 0 where little settles and 1 where most does.
void Soil(inout Surface s, float level, float mud, float exposure) {
    vec3 wave = sin(vLocal * vec3(9.0, 14.0, 5.0) + vLocal.yzx * 7.0);
    float cover = level * clamp(0.2 + exposure + 0.14 * (wave.x * wave.y + wave.z), 0.0, 0.9);
    s.albedo = mix(s.albedo, mix(vec3(0.62, 0.52, 0.4), vec3(0.36, 0.24, 0.15), mud), cover);
    s.gloss *= 1.0 - cover;
    s.metal *= 1.0 - cover;
}
