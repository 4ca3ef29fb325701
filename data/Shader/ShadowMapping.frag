#version 120
// Lit like the fixed-function pipeline (light 0, the group's material), textured from
// unit 1, and darkened where the shadow map says the light is blocked. The shadow map
// filters linearly, so one lookup already weighs the comparisons of the four nearest
// texels and softens the shadow's edge (four lookups cost a tenth of the frame on a
// software rasteriser for little more softness).

uniform sampler2DShadow ShadowMap;
uniform sampler2D Texture1;

varying vec3 eyePosition;
varying vec3 eyeNormal;
varying vec4 shadowCoord;

float lightVisible()
{
    if (shadowCoord.q <= 0.0) return 1.0;
    vec3 coord = shadowCoord.xyz / shadowCoord.q;
    if (coord.x <= 0.0 || coord.x >= 1.0 || coord.y <= 0.0 || coord.y >= 1.0) return 1.0;
    return shadow2D(ShadowMap, coord).r;
}

void main()
{
    vec3 normal = normalize(eyeNormal);
    vec4 lightPosition = gl_LightSource[0].position;
    vec3 toLight = normalize(lightPosition.xyz - eyePosition * lightPosition.w);
    vec3 toEye = normalize(-eyePosition);
    float diffuse = max(dot(normal, toLight), 0.0);
    float specular = 0.0;
    if (diffuse > 0.0) {
        specular = pow(max(dot(normal, normalize(toLight + toEye)), 0.0),
                       max(gl_FrontMaterial.shininess, 1.0));
    }
    float visible = mix(0.35, 1.0, lightVisible());

    vec4 texel = texture2D(Texture1, gl_TexCoord[1].st);
    vec3 ambient = gl_FrontLightModelProduct.sceneColor.rgb + gl_FrontLightProduct[0].ambient.rgb;
    vec3 lit = ambient + gl_FrontLightProduct[0].diffuse.rgb * diffuse * visible;
    vec3 colour = texel.rgb * lit + gl_FrontLightProduct[0].specular.rgb * specular * visible;
    gl_FragColor = vec4(colour, gl_FrontMaterial.diffuse.a);
}
