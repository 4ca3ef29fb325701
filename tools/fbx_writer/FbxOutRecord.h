// The record tree that the writer encodes: FBX's nested records with typed values.
//
// The types are the ones the binary encoding distinguishes and FBX 6.1 files use:
// 32-bit integers, doubles, texts, and arrays of either number type.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

using FbxOutValue =
    std::variant<std::int32_t, double, std::string, std::vector<std::int32_t>, std::vector<double>>;

struct FbxOutRecord {
    std::string name;
    std::vector<FbxOutValue> values;
    std::vector<FbxOutRecord> children;
};

// The encodings: each writes the top-level records (the children of root) as a file.
std::string encodeFbxAscii(const FbxOutRecord& root);
std::string encodeFbxBinary(const FbxOutRecord& root, int version, bool compressArrays);
