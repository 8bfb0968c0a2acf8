VARYING float beyondNearPlane;
VARYING float facing;

void MAIN()
{
    vec3 toEye = CAMERA_POSITION - (MODEL_MATRIX * vec4(VERTEX, 1.0)).xyz;
    facing = dot(normalize(NORMAL_MATRIX * NORMAL), normalize(toEye));

    // All depths are squeezed against the near plane: the mask first, the shifted copies just behind it.
    vec4 clip = MODELVIEWPROJECTION_MATRIX * vec4(VERTEX, 1.0);
    beyondNearPlane = clip.z - NEAR_CLIP_VALUE * clip.w;
    float depth = NEAR_CLIP_VALUE + (masks ? 0.001 : 0.002);
    POSITION = vec4(clip.xy + shift * clip.w, depth * clip.w + 0.0001 * beyondNearPlane, clip.w);
}
