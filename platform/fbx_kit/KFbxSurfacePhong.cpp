/*
 * Ties property names to the material's own fields, so a value set through the returned pointer is
 * what the field then reads.
 */
#include "platform/fbx_kit/KFbxSurfacePhong.h"

KFbxSurfacePhong::KFbxSurfacePhong(std::string name) : name(std::move(name)) {}

// The match is exact, case included, and the pointer lives no longer than this material.
KFbxProperty* KFbxSurfacePhong::FindProperty(const std::string& propertyName) {
    if (propertyName == "AmbientColor") {
        return &AmbientColor;
    }
    if (propertyName == "DiffuseColor") {
        return &DiffuseColor;
    }
    if (propertyName == "SpecularColor") {
        return &SpecularColor;
    }
    if (propertyName == "EmissiveColor") {
        return &EmissiveColor;
    }
    if (propertyName == "TransparencyFactor") {
        return &TransparencyFactor;
    }
    if (propertyName == "ShininessExponent") {
        return &ShininessExponent;
    }
    return nullptr;
}
