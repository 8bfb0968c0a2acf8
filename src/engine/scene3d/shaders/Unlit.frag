VARYING vec3 worldPosition;
VARYING vec3 toCamera;
VARYING vec2 uv;
VARYING vec4 vertexColor;
VARYING vec2 light;

void MAIN()
{
    vec4 texel = texture(_BaseMap, uv * _BaseMap_ST.xy + _BaseMap_ST.zw);
    vec4 base = vec4(texel.rgb / max(texel.a, 0.004), texel.a) * _BaseColor * vertexColor;
    if (base.a < _Cutoff)
        discard;
    FRAGCOLOR = vec4(base.rgb, 1.0) * (blended ? base.a : 1.0);
}
