VARYING vec3 worldPosition;
VARYING vec3 toCamera;
VARYING vec2 uv;
VARYING vec4 vertexColor;
VARYING vec2 light;

void MAIN()
{
    if (worldPosition.x + worldPosition.z < _Edge)
        discard;
    FRAGCOLOR = _BaseColor;
}
