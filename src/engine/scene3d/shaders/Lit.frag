// A fragment shader declares these five, in this order. It also has a uniform for each property of its Shader, and
// `blended`, which tells whether the material is transparent. Colours are the screen's; textures, and the colour that
// it writes, have their alpha multiplied in.
VARYING vec3 worldPosition; // in the app's frame
VARYING vec3 toCamera;      // from here to the camera; its length is the distance
VARYING vec2 uv;
VARYING vec4 vertexColor;
VARYING vec2 light;         // the diffuse light, and the cosine that a highlight is a power of

void MAIN()
{
    vec4 texel = texture(_BaseMap, uv * _BaseMap_ST.xy + _BaseMap_ST.zw);
    vec4 base = vec4(texel.rgb / max(texel.a, 0.004), texel.a) * _BaseColor * vertexColor;
    if (base.a < _Cutoff)
        discard;

    // Antialiasing evaluates edge pixels outside their triangle, where the cosine can pass 1.
    float shine = 0.3 * _Smoothness * pow(clamp(light.y, 0.0, 1.0), 4.0 + 60.0 * _Smoothness);
    vec3 color = base.rgb * light.x + mix(vec3(1.0), base.rgb, _Metallic) * shine + _EmissionColor.rgb;
    FRAGCOLOR = vec4(min(color, 1.0), 1.0) * (blended ? base.a : 1.0);
}
