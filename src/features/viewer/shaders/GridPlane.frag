// "ModelViewer/GridPlane": main lines, five secondary cells between them, and the two axes, on the world's XZ plane.
VARYING vec3 worldPosition;
VARYING vec3 toCamera;
VARYING vec2 uv;
VARYING vec4 vertexColor;
VARYING vec2 light;

// How much of this pixel the lines cover. They thin out before they are so dense that they would shimmer.
float lines(vec2 point, vec2 pixelSize, float spacing)
{
    vec2 pixelsAway = abs(fract(point / spacing - 0.5) - 0.5) * spacing / pixelSize;
    vec2 cover = (1.0 - min(pixelsAway, 1.0)) * (1.0 - smoothstep(0.04, 0.3, pixelSize / spacing));
    return max(cover.x, cover.y);
}

vec4 over(vec4 below, vec4 color, float cover)
{
    return mix(below, vec4(color.rgb, 1.0), color.a * cover);
}

void MAIN()
{
    vec2 point = worldPosition.xz;
    vec2 pixelSize = max(fwidth(point), 0.000001);
    vec2 axes = 1.0 - min(abs(point) / (1.3 * pixelSize), 1.0);

    vec4 color = over(vec4(0.0), _SubGridColor, lines(point, pixelSize, _GridSpacing / 5.0));
    color = over(color, _GridColor, lines(point, pixelSize, _GridSpacing));
    color = over(color, _AxisXColor, axes.y);
    color = over(color, _AxisZColor, axes.x);

    // From the plane's middle, whose edge is 2.5 fade distances long: the floor stays the same from every viewpoint.
    float fade = 1.0 - min(2.5 * length(uv - 0.5), 1.0);
    float haze = 1.0 - smoothstep(_FadeDistance, 6.0 * _FadeDistance, length(toCamera));
    FRAGCOLOR = color * 0.6 * fade * fade * fade * haze;
}
