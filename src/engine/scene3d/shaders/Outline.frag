// Each pixel takes the strongest outline that reaches it, from the nearest edge in each row above and below; a pixel
// that a mask covers in part shows it only in the rest, and the mask's veil in the part covered.
vec4 Row(float dy)
{
    return texture(INPUT, (floor(INPUT_UV * INPUT_SIZE) + 0.5 + vec2(0.0, dy)) / INPUT_SIZE);
}

vec3 BytesOf(float code)
{
    return vec3(floor(code / 65536.0), mod(floor(code / 256.0), 256.0), mod(code, 256.0));
}

vec3 ColorOf(vec3 bytes)
{
    return floor(bytes / 8.0) / 31.0;
}

// The strength, the width and the veil, as the mask's material packs them.
float ExtraOf(vec3 bytes)
{
    vec3 low = mod(bytes, 8.0);
    return low.r + low.g * 8.0 + low.b * 64.0;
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
        vec3 bytes = BytesOf(row.r);
        float extra = ExtraOf(bytes);
        float width = floor(mod(extra, 52.0) / 4.0) / 2.0 * pixelRatio;
        float edge = length(vec2(row.g, float(dy))) + 0.5 - row.b;
        float alpha = row.a * clamp(width + 0.5 - edge, 0.0, 1.0) * mod(extra, 4.0) / 3.0;
        if (alpha > strongest) {
            strongest = alpha;
            color = ColorOf(bytes);
        }
    }
    strongest *= 1.0 - covered;
    vec3 hereBytes = BytesOf(here.r);
    float veil = covered * floor(ExtraOf(hereBytes) / 52.0) / 7.0;
    FRAGCOLOR = vec4(color * strongest + ColorOf(hereBytes) * veil, strongest + veil);
}
