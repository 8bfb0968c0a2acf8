// The masks may come finer than the view's pixels, and each pixel of the view reads the samples that it holds at once, at
// its centre: their mean, with alpha for how much of the pixel they cover. A covered sample holds its outline's code:
// the colour, the outline's strength and width, and the veil's strength.
//
// Each pixel finds the mask's edge that is nearest in its row, and keeps how far that pixel lies, how much of it is
// covered, and the code of the nearest pixel that is covered whole, which is exact (or else of that pixel).
void MAIN()
{
    vec2 size = INPUT_SIZE / float(samples);
    vec2 center = floor(INPUT_UV * size) + 0.5;
    // A pixel that is covered whole is its own nearest edge and code.
    vec4 here = texture(INPUT, center / size);
    if (here.a >= 1.0) {
        FRAGCOLOR = vec4(dot(floor(here.rgb * 255.0 + 0.5), vec3(65536.0, 256.0, 1.0)), 0.0, 1.0, 1.0);
        return;
    }
    int reach = int(ceil(6.0 * size.x / max(viewWidth, 1.0)));
    float nearestEdge = 1e4;
    float codeDistance = 1e4;
    vec3 edge = vec3(0.0);
    vec3 code = vec3(0.0);
    for (int dx = -reach; dx <= reach; ++dx) {
        vec4 mask = texture(INPUT, (center + vec2(float(dx), 0.0)) / size);
        if (mask.a <= 0.0)
            continue;
        float away = abs(float(dx));
        if (away - mask.a < nearestEdge) {
            nearestEdge = away - mask.a;
            edge = vec3(away, mask.a, 1.0);
        }
        float codeAway = away + (mask.a < 1.0 ? 1e3 : 0.0);
        if (codeAway < codeDistance) {
            codeDistance = codeAway;
            code = floor(mask.rgb / mask.a * 255.0 + 0.5);
        }
    }
    FRAGCOLOR = vec4((code.r * 256.0 + code.g) * 256.0 + code.b, edge);
}
