#version 120
// Artefacts and ball: lighting computed per pixel from light 0 and the group's material.

varying vec3 eyePosition;
varying vec3 eyeNormal;

void main()
{
    vec4 eye = gl_ModelViewMatrix * gl_Vertex;
    eyePosition = eye.xyz;
    eyeNormal = gl_NormalMatrix * gl_Normal;
    gl_TexCoord[1] = gl_MultiTexCoord1;
    gl_Position = gl_ProjectionMatrix * eye;
}
