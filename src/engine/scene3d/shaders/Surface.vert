// The vertex shader of every material. Lit.frag describes what it hands on.
VARYING vec3 worldPosition;
VARYING vec3 toCamera;
VARYING vec2 uv;
VARYING vec4 vertexColor;
VARYING vec2 light;

void MAIN()
{
    const vec3 toAppFrame = vec3(1.0, 1.0, -1.0);
    const vec3 toSun = vec3(0.36, 0.8, 0.48);

    vec3 position = (MODEL_MATRIX * vec4(VERTEX, 1.0)).xyz;
    vec3 toEye = normalize(CAMERA_POSITION - position);
    vec3 normal = normalize(NORMAL_MATRIX * NORMAL);
    if (dot(normal, toEye) < -0.2)
        normal = -normal; // the back of a double-sided surface

    // Sky, sun and a lamp at the camera, so that no side of a model is ever dark.
    float sky = 0.5 + 0.1 * normal.y;
    float diffuse = sky + 0.3 * max(dot(normal, toSun), 0.0) + 0.18 * abs(dot(normal, toEye));
    light = vec2(diffuse, max(dot(normal, normalize(toSun + toEye)), 0.0));

    worldPosition = position * toAppFrame;
    toCamera = (CAMERA_POSITION - position) * toAppFrame;
    uv = UV0;
    vertexColor = COLOR;
    POSITION = MODELVIEWPROJECTION_MATRIX * vec4(VERTEX, 1.0);
}
