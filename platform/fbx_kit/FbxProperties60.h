// The "Properties60" block of an FBX 6 object: named values, read by name.
//
// Each "Property" record holds a name, a type and flags (three texts), then its value;
// the numbers of the value are kept (a text value keeps none). The first property of a
// name wins.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/fbx_kit/FbxDocument.h"
#include "platform/fbx_kit/FbxNodeTransform.h"

class FbxProperties60 {
  public:
    // Reads the owner's Properties60 child; an owner without one has no properties.
    explicit FbxProperties60(const FbxRecord& owner);

    const std::map<std::string, std::vector<double>>& entries() const { return values; }
    // The first three numbers, or the fallback when the property is absent or shorter.
    FbxTriple triple(const std::string& name, const FbxTriple& fallback) const;
    // The first number, or the fallback when the property is absent or empty.
    double number(const std::string& name, double fallback) const;

  private:
    std::map<std::string, std::vector<double>> values;
};
