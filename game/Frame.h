// Drawing one frame: "loading" while a level load is pending, the start or help
// screen with the texture program, or the shadow-mapped scene in two passes (depth
// from the light into the shadow map, then the camera pass with the shadow program).
#pragma once

void display();
void reshape(int width, int height);
void setProjection(int width, int height);
void drawScreen2D();
void renderScene(bool withHud);

// Shadow mapping: the depth texture and its framebuffer, the matrices, the passes.
void initShadowMapping();
void createShadowMap();
void computeCameraMatrices();
void computeLightMatrices();
void setShadowTextureMatrix();
void renderShadowPass();
void renderFinalPass();
