// The FBX kit's vector of four doubles (x, y, z, w).
//
// Contract: a plain value; default construction gives (0, 0, 0, 0); elements are
// reached by index 0 to 3 (no bounds check, like the kit).
#pragma once

class KFbxVector4 {
public:
    KFbxVector4() : mData{0.0, 0.0, 0.0, 0.0} {}
    KFbxVector4(double x, double y, double z, double w) : mData{x, y, z, w} {}

    double& operator[](int index) { return mData[index]; }
    const double& operator[](int index) const { return mData[index]; }

    double mData[4];
};
