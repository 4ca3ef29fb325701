#version 120
// The screen picture as it is; "Texture0" is set to texture unit 1 by the game.

uniform sampler2D Texture0;

void main()
{
    gl_FragColor = vec4(texture2D(Texture0, gl_TexCoord[1].st).rgb, 1.0);
}
