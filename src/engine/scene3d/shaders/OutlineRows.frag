// The masks are drawn without smoothing: a pixel is covered or not, and a covered pixel holds its outline's code, which
// packs the colour, the outline's strength and width, and the veil's strength.
//
// Each pixel finds the covered pixel that is nearest in its row, and keeps that pixel's code and how far it lies, and
// how much of itself is covered, smoothed over its neighbours in the row.
float Covered(vec4 mask)
{
    return mask.a > 0.0 ? 1.0 : 0.0;
}

void MAIN()
{
    vec2 center = floor(INPUT_UV * INPUT_SIZE) + 0.5;
    vec4 here = texture(INPUT, center / INPUT_SIZE);
    float smoothed = (Covered(texture(INPUT, (center - vec2(1.0, 0.0)) / INPUT_SIZE)) + 2.0 * Covered(here)
                      + Covered(texture(INPUT, (center + vec2(1.0, 0.0)) / INPUT_SIZE))) / 4.0;
    vec4 nearest = here;
    float away = 0.0;
    int reach = int(ceil(6.0 * INPUT_SIZE.x / max(viewWidth, 1.0)));
    for (int step = 1; step <= reach && nearest.a <= 0.0; ++step) {
        vec4 left = texture(INPUT, (center - vec2(float(step), 0.0)) / INPUT_SIZE);
        vec4 right = texture(INPUT, (center + vec2(float(step), 0.0)) / INPUT_SIZE);
        nearest = left.a > 0.0 ? left : right;
        away = float(step);
    }
    vec3 code = floor(nearest.rgb / max(nearest.a, 1e-3) * 255.0 + 0.5);
    FRAGCOLOR = vec4(dot(code, vec3(65536.0, 256.0, 1.0)), away, smoothed, Covered(nearest));
}
