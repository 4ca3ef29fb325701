#version 120
// Start and help screens: the screen picture on texture unit 1, no lighting.

void main()
{
    gl_TexCoord[1] = gl_MultiTexCoord1;
    gl_Position = ftransform();
}
