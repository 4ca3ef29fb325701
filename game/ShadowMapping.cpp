// Shadow mapping: a 1024 x 1024 depth texture rendered from the light, then compared
// in the camera pass through texture unit 0, whose texture matrix maps the camera's
// eye coordinates to shadow-map coordinates.
#include <GL/glew.h>

#include "engine/Shader.h"
#include "game/Frame.h"
#include "game/Globals.h"
#include "platform/screen/ScreenWindow.h"

namespace {

// Used for both the texture and the shadow pass's viewport, which must agree for the scene to fill
// the map.
constexpr int shadowMapSize = 1024;
// The near plane must stay above 0 for a perspective projection; camera and light share both
// planes.
constexpr double nearPlane = 1.0;
constexpr double farPlane = 1000.0;

// Shifts the depth of filled polygons by the global factor and units. Each pass disables it again
// after drawing the scene.
void enablePolygonOffset() {
    glPolygonOffset(polygonOffsetFactor, polygonOffsetUnits);
    glEnable(GL_POLYGON_OFFSET_FILL);
}

// Builds a projection and a view with GLU on the modelview stack and reads them back.
void computeMatrices(double aspect, const double eye[3], Matrix4& projection, Matrix4& view) {
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    // The zoom scales the field of view, so 0.5 with a fov of 45 gives 22.5 degrees. The light
    // uses the same angle, centre and up vector as the camera.
    gluPerspective(camera.zoom * camera.fov, aspect, nearPlane, farPlane);
    glGetFloatv(GL_MODELVIEW_MATRIX, projection.m);
    // Without this reset the view would be multiplied onto the projection just read back.
    glLoadIdentity();
    gluLookAt(eye[0], eye[1], eye[2], camera.center[0], camera.center[1], camera.center[2],
              camera.up[0], camera.up[1], camera.up[2]);
    glGetFloatv(GL_MODELVIEW_MATRIX, view.m);
    glPopMatrix();
}

// Leaves the modelview matrix current, so the scene's own transforms build on the view.
void loadMatrices(const Matrix4& projection, const Matrix4& view) {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glLoadMatrixf(projection.m);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glLoadMatrixf(view.m);
}

}  // namespace

void computeCameraMatrices() {
    const double eye[3] = {camera.eye[0], camera.eye[1], camera.eye[2]};
    // A window of height 0 shows nothing; its aspect is taken as if the height were 1.
    const int height = windowHeight == 0 ? 1 : windowHeight;
    // The casts keep the fraction: 800 by 600 gives 1.333, where integer division would give 1.
    const double aspect = static_cast<double>(windowWidth) / static_cast<double>(height);
    computeMatrices(aspect, eye, cameraProjectionMatrix, cameraViewMatrix);
}

void computeLightMatrices() {
    const double eye[3] = {light.position[0], light.position[1], light.position[2]};
    // The aspect is 1.0 because the shadow map is square.
    computeMatrices(1.0, eye, lightProjectionMatrix, lightViewMatrix);
}

// The matrix multiplied last acts first: eye space to world, to the light's view, to its clip
// space, and then from -1..1 to 0..1 (-1 * 0.5 + 0.5 = 0). Texture unit 0 must be active, and both
// sets of matrices must be up to date.
void setShadowTextureMatrix() {
    glMatrixMode(GL_TEXTURE);
    glLoadIdentity();
    glTranslatef(0.5f, 0.5f, 0.5f);
    glScalef(0.5f, 0.5f, 0.5f);
    glMultMatrixf(lightProjectionMatrix.m);
    glMultMatrixf(lightViewMatrix.m);
    Matrix4 cameraInverse;
    cameraInverse.assign(cameraViewMatrix.m);
    cameraInverse.invert();
    glMultMatrixf(cameraInverse.m);
    glMatrixMode(GL_MODELVIEW);
}

void createShadowMap() {
    glActiveTexture(GL_TEXTURE0);
    glGenFramebuffersEXT(1, &shadowFramebuffer);
    glGenTextures(1, &shadowMapTexture);
    glBindTexture(GL_TEXTURE_2D, shadowMapTexture);
    // The null pointer only reserves storage; renderShadowPass fills in the depths.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT, shadowMapSize, shadowMapSize, 0,
                 GL_DEPTH_COMPONENT, GL_UNSIGNED_BYTE, nullptr);
    // The default minifying filter needs mipmaps, and without them this texture would be
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // A lookup gives 1 where the fragment's depth is at most the stored one and 0 behind it: 0.40
    // against 0.55 is lit, 0.70 is in shadow.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glTexParameteri(GL_TEXTURE_2D, GL_DEPTH_TEXTURE_MODE, GL_INTENSITY);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_R_TO_TEXTURE);
}

void initShadowMapping() {
    glActiveTexture(GL_TEXTURE0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
    glClearDepth(1.0);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glEnable(GL_NORMALIZE);
    createShadowMap();
    glMatrixMode(GL_MODELVIEW);
    computeCameraMatrices();
    computeLightMatrices();
    // Unit 1 stays active so that later texture binds leave the shadow map on unit 0 in place.
    glActiveTexture(GL_TEXTURE1);
}

void renderShadowPass() {
    computeLightMatrices();
    glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, shadowFramebuffer);
    glFramebufferTexture2DEXT(GL_FRAMEBUFFER_EXT, GL_DEPTH_ATTACHMENT_EXT, GL_TEXTURE_2D,
                              shadowMapTexture, 0);
    // The framebuffer has a depth attachment only, so colour drawing and reading are switched off
    // to keep it complete.
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    glViewport(0, 0, shadowMapSize, shadowMapSize);
    // Culling front faces stores the depth of the back faces, which keeps lit surfaces from
    // shadowing themselves.
    glCullFace(GL_FRONT);
    glShadeModel(GL_FLAT);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    loadMatrices(lightProjectionMatrix, lightViewMatrix);
    enablePolygonOffset();
    glClear(GL_DEPTH_BUFFER_BIT);
    glActiveTexture(GL_TEXTURE1);
    renderScene(false);
    glDisable(GL_POLYGON_OFFSET_FILL);
    // From here on the screen's framebuffer and the state changed for the depth pass are restored
    // for the next pass.
    glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, screenFramebuffer());
    glCullFace(GL_BACK);
    glShadeModel(GL_SMOOTH);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glViewport(0, 0, windowWidth, windowHeight);
}

// Relies on the light matrices and depth texture that renderShadowPass left behind, so it must run
// after it.
void renderFinalPass() {
    computeCameraMatrices();
    loadMatrices(cameraProjectionMatrix, cameraViewMatrix);
    glViewport(0, 0, windowWidth, windowHeight);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glActiveTexture(GL_TEXTURE0);
    glEnable(GL_TEXTURE_2D);
    setShadowTextureMatrix();
    glBindTexture(GL_TEXTURE_2D, shadowMapTexture);
    glActiveTexture(GL_TEXTURE1);
    glUseProgramObjectARB(shadowProgram);
    texture1Uniform = uniformLocation(shadowProgram, "Texture1");
    shadowMapUniform = uniformLocation(shadowProgram, "ShadowMap");
    glEnable(GL_TEXTURE_2D);
    enablePolygonOffset();
    // Uniforms go to the program in use, hence after glUseProgramObjectARB; the values are texture
    // unit numbers, not texture names.
    setUniform(shadowMapUniform, 0);
    setUniform(texture1Uniform, 1);
    renderScene(true);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glUseProgramObjectARB(0);
}
