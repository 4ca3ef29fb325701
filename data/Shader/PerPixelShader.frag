#version 120
// Per-pixel Blinn-Phong lighting of light 0 with the group's material; the diffuse
// alpha carries the artefact's translucency. The game gives this program no sampler
// (unit 0 holds the shadow map), so the ball's shell bands are drawn here from its
// texture coordinates: two crossing rings that show the ball roll. The artefact's
// coordinates are all zero, which draws no ring.

varying vec3 eyePosition;
varying vec3 eyeNormal;

float ring(float coordinate, float halfWidth)
{
    return 1.0 - smoothstep(halfWidth, halfWidth + 0.01, abs(coordinate));
}

void main()
{
    vec3 normal = normalize(eyeNormal);
    if (!gl_FrontFacing) normal = -normal;
    vec4 lightPosition = gl_LightSource[0].position;
    vec3 toLight = normalize(lightPosition.xyz - eyePosition * lightPosition.w);
    vec3 toEye = normalize(-eyePosition);
    float diffuse = max(dot(normal, toLight), 0.0);
    float specular = 0.0;
    if (diffuse > 0.0) {
        specular = pow(max(dot(normal, normalize(toLight + toEye)), 0.0),
                       max(gl_FrontMaterial.shininess, 1.0));
    }

    vec2 uv = gl_TexCoord[1].st;
    float band = max(ring(uv.t - 0.5, 0.06), ring(fract(uv.s * 2.0) - 0.5, 0.03));
    band *= step(0.001, uv.s + uv.t);
    vec3 surface = mix(vec3(1.0), vec3(0.17, 0.36, 0.67), band);

    vec3 ambient = gl_FrontLightModelProduct.sceneColor.rgb + gl_FrontLightProduct[0].ambient.rgb;
    vec3 lit = (ambient + gl_FrontLightProduct[0].diffuse.rgb * diffuse) * surface;
    vec3 colour = lit + gl_FrontLightProduct[0].specular.rgb * specular;
    gl_FragColor = vec4(colour, gl_FrontMaterial.diffuse.a);
}
