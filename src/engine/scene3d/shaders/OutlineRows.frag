// The masks are smoothed, with alpha for how much of a pixel they cover. A covered pixel holds its outline's code:
// colour in six bits a channel, and two more bits in each, which make the width in half pixels times four plus the
// strength in thirds. Pixels are read at their centres, where no neighbour blends in.
//
// Each pixel finds the mask's edge that is nearest in its row, and keeps how far that pixel lies, how much of it is
// covered, and the code of the nearest pixel that is covered whole, which is exact (or else of that pixel).
void MAIN()
{
    vec2 center = floor(INPUT_UV * INPUT_SIZE) + 0.5;
    int reach = int(ceil(6.0 * INPUT_SIZE.x / max(viewWidth, 1.0)));
    float nearestEdge = 1e4;
    float codeDistance = 1e4;
    vec3 edge = vec3(0.0);
    vec3 code = vec3(0.0);
    for (int dx = -reach; dx <= reach; ++dx) {
        vec4 mask = texture(INPUT, (center + vec2(float(dx), 0.0)) / INPUT_SIZE);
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
