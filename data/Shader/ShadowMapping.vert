#version 120
// Camera pass: fixed-function light and material, the model texture on unit 1 and the
// shadow map on unit 0. Unit 0's texture matrix takes eye coordinates to shadow-map
// coordinates, so the lookup coordinate is that matrix times the eye position.

varying vec3 eyePosition;
varying vec3 eyeNormal;
varying vec4 shadowCoord;

void main()
{
    vec4 eye = gl_ModelViewMatrix * gl_Vertex;
    eyePosition = eye.xyz;
    eyeNormal = gl_NormalMatrix * gl_Normal;
    shadowCoord = gl_TextureMatrix[0] * eye;
    gl_TexCoord[1] = gl_MultiTexCoord1;
    gl_Position = gl_ProjectionMatrix * eye;
}
