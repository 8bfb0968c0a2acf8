// "ModelViewer/Lit": opaque, and dissolving near the camera, so that a wall never blocks the view from close by.
VARYING vec3 worldPosition;
VARYING vec3 toCamera;
VARYING vec2 uv;
VARYING vec4 vertexColor;
VARYING vec2 light;

// Spreads the pixels of the screen evenly from 0 to 1. Dropping some of them fades a surface without any sorting.
float dither(vec2 pixel)
{
    return fract(52.9829189 * fract(dot(pixel, vec2(0.06711056, 0.00583715))));
}

void MAIN()
{
    vec4 texel = texture(_BaseMap, uv * _BaseMap_ST.xy + _BaseMap_ST.zw);
    vec4 base = vec4(texel.rgb / max(texel.a, 0.004), texel.a) * _BaseColor * vertexColor;
    float presence = (length(toCamera) - _FadeEnd) / max(_FadeStart - _FadeEnd, 0.0001);
    if (base.a < _Cutoff || presence <= dither(gl_FragCoord.xy))
        discard;

    float shine = 0.3 * _Smoothness * pow(light.y, 4.0 + 60.0 * _Smoothness);
    vec3 color = base.rgb * light.x + mix(vec3(1.0), base.rgb, _Metallic) * shine;
    FRAGCOLOR = vec4(min(color, 1.0), 1.0);
}
