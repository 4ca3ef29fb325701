// The viewpoint of the 3D scene: eye, centre, up vector, zoom and field of view, and
// the two angles by which the camera has been turned.
//
// The camera builds no matrix: the frame reads its fields to build the view and the
// projections with GLU. rotate() turns the eye about the world origin (not about the
// centre) and keeps each angle within 0 to 360, with one correction per call.
#pragma once

#include "platform/fbx_kit/KFbxVector4.h"

class Camera {
  public:
    void setEye(float x, float y, float z);
    void setCenter(float x, float y, float z);
    void setUp(float x, float y, float z);

    // Turns the eye by ax degrees about the x axis, then by ay degrees about the y axis.
    void rotate(float ax, float ay);

    KFbxVector4 eye;
    KFbxVector4 center;
    KFbxVector4 up;
    float zoom = 1.0f;
    float fov = 90.0f;
    float angleX = 0.0f;
    float angleY = 0.0f;
};
