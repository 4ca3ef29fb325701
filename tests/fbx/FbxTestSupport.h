// Shared helpers of the FBX import tests: fixture paths, in-memory import, comparisons.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "engine/FbxImport.h"
#include "platform/fbx_kit/FbxDocumentReader.h"
#include "platform/fbx_kit/FbxSceneBuilder.h"

inline std::string fixturePath(const std::string& name) {
    return std::string(OSTAVEL_SOURCE_DIR) + "/tests/fbx/fixtures/" + name;
}

inline std::string readBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// The import of loadFbx after the file is read, from bytes held in memory.
inline Model importBytes(const std::string& bytes) {
    Model model;
    FbxDocument document;
    std::string error;
    KFbxScene scene("");
    if (readFbxDocument(bytes, document, error) && buildFbxScene(document, scene, error)) {
        importRootChildren(&scene, model);
    }
    return model;
}

// Imports quietly: the "loading fbx-file" line is not what these tests look at.
inline Model loadQuietly(const std::string& path) {
    testing::internal::CaptureStdout();
    Model model = loadFbx(path);
    testing::internal::GetCapturedStdout();
    return model;
}

inline std::array<float, 3> vertexPosition(const Model& model, int group, int vertex) {
    const std::vector<float>& p = model.positions[group];
    return {p[3 * vertex], p[3 * vertex + 1], p[3 * vertex + 2]};
}

inline std::array<float, 3> vertexNormal(const Model& model, int group, int vertex) {
    const std::vector<float>& n = model.normals[group];
    return {n[3 * vertex], n[3 * vertex + 1], n[3 * vertex + 2]};
}

inline std::string describe(const std::array<float, 3>& v) {
    std::ostringstream text;
    text << "(" << v[0] << ", " << v[1] << ", " << v[2] << ")";
    return text.str();
}

inline void expectNear(const std::array<float, 3>& actual, const std::array<float, 3>& expected,
                       float tolerance = 1e-5f) {
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(actual[k], expected[k], tolerance)
            << "got " << describe(actual) << ", expected " << describe(expected);
    }
}

// Equal bit for bit, but that any NaN matches any NaN.
inline testing::AssertionResult sameBits(double actual, double expected) {
    if (std::isnan(actual) ? std::isnan(expected)
                           : std::memcmp(&actual, &expected, sizeof actual) == 0) {
        return testing::AssertionSuccess();
    }
    std::ostringstream values;
    values << std::hexfloat << actual << " is not " << expected;
    return testing::AssertionFailure() << values.str();
}
