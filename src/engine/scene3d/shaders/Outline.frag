// Each pixel takes the strongest outline that reaches it, from the nearest edge in each row above and below; a pixel
// that a mask covers in part shows it only in the rest.
vec4 Row(float dy)
{
    return texture(INPUT, (floor(INPUT_UV * INPUT_SIZE) + 0.5 + vec2(0.0, dy)) / INPUT_SIZE);
}

void MAIN()
{
    float pixelRatio = INPUT_SIZE.x / max(viewWidth, 1.0);
    int reach = int(ceil(6.0 * pixelRatio));
    vec4 here = Row(0.0);
    float covered = here.g == 0.0 ? here.b : 0.0;
    float strongest = 0.0;
    vec3 color = vec3(0.0);
    for (int dy = -reach; dy <= reach && covered < 1.0; ++dy) {
        vec4 row = Row(float(dy));
        vec3 bytes = vec3(floor(row.r / 65536.0), mod(floor(row.r / 256.0), 256.0), mod(row.r, 256.0));
        vec3 low = mod(bytes, 4.0);
        float code = low.r + low.g * 4.0 + low.b * 16.0;
        float width = floor(code / 4.0) / 2.0 * pixelRatio;
        float edge = length(vec2(row.g, float(dy))) + 0.5 - row.b;
        float alpha = row.a * clamp(width + 0.5 - edge, 0.0, 1.0) * mod(code, 4.0) / 3.0;
        if (alpha > strongest) {
            strongest = alpha;
            color = floor(bytes / 4.0) / 63.0;
        }
    }
    strongest *= 1.0 - covered;
    FRAGCOLOR = vec4(color * strongest, strongest);
}
