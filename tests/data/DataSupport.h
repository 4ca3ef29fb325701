// Helpers of the data checks: paths in the generated run directory, the files that the
// game reads, texture folders as the game scans them, BMP headers and texturing keys.
#pragma once

#include <set>
#include <string>
#include <vector>

std::string runPath(const std::string& relative);

// Every model file the game loads ("models/..." paths), and whether it has an ".info".
struct ModelFile {
    std::string fbx;
    bool hasInfo;
    int level;  // 0 for the shared models
};
std::vector<ModelFile> gameModels();

// Every file the game opens by a fixed name: configuration, shaders, sounds, descriptions.
std::vector<std::string> fixedFiles();

// Bare names of the files of a folder (relative to the run directory), as the game's
// texture scan takes them: every entry that is not a directory.
std::set<std::string> textureFolder(const std::string& folder);

// The "Texturdatei<i>" values of an ".info" file for i = 1..count ("" when missing).
std::vector<std::string> textureNames(const std::string& infoPath, int count);

std::string infoPathOf(const std::string& fbxPath);

struct BmpHeader {
    bool signature = false;
    int width = 0, height = 0, bitsPerPixel = 0, compression = -1;
    long fileSize = 0;
};
BmpHeader readBmpHeader(const std::string& path);
