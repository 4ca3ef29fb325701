// The FBX kit's pair of doubles; a texture coordinate (u, v).
//
// Contract: a plain value; default construction gives (0, 0); elements are reached by
// index 0 and 1 (no bounds check, like the kit).
#pragma once

class KFbxVector2 {
  public:
    KFbxVector2() : mData{0.0, 0.0} {}
    KFbxVector2(double u, double v) : mData{u, v} {}

    double& operator[](int index) { return mData[index]; }
    const double& operator[](int index) const { return mData[index]; }

    double mData[2];
};
