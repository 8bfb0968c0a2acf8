VARYING float beyondNearPlane;
VARYING float facing;

void MAIN()
{
    if (beyondNearPlane < 0.0)
        discard;
    // A closed shape covers each pixel twice; only its front is filled.
    float edge = rim.a * (1.0 - abs(facing));
    vec4 color = vec4(rim.rgb, 1.0) * edge + vec4(fill.rgb, 1.0) * fill.a * (1.0 - edge);
    FRAGCOLOR = masks && facing < 0.0 ? vec4(0.0) : color;
}
