/*
 * Builds the lists of files the data checks expect and reads back what the run directory holds.
 * Paths in the lists are relative, and runPath puts them under OSTAVEL_RUN_DIR. textureFolder
 * applies runPath itself, whereas textureNames and readBmpHeader use their path as given, so
 * callers resolve it first. No state is kept between calls.
 */
#include "DataSupport.h"

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "platform/windows/Ini.h"

namespace fs = std::filesystem;

std::string runPath(const std::string& relative) {
    return std::string(OSTAVEL_RUN_DIR) + "/" + relative;
}

std::vector<ModelFile> gameModels() {
    std::vector<ModelFile> models = {{"models/sphere.fbx", true, 0},
                                     {"models/artefakt.fbx", false, 0},
                                     {"models/help.fbx", true, 0},
                                     {"models/start.fbx", true, 0}};
    const char* perLevel[] = {"map",       "blocker",  "exit", "wallLeft", "wallRight",
                              "wallFront", "wallBack", "top",  "bottom"};
    for (int level : {1, 2}) {
        const std::string dir = "models/level" + std::to_string(level) + "/";
        for (const char* name : perLevel)
            models.push_back({dir + name + ".fbx", true, level});
        // Both branches build a vector so that the conditional has one type; the range-for keeps
        // that temporary alive for the whole loop.
        for (const char* prop : level == 1 ? std::vector<const char*>{"tisch", "sonnenschirm"}
                                           : std::vector<const char*>{"muehle", "rad"}) {
            models.push_back({dir + prop + ".fbx", true, level});
        }
    }
    return models;
}

std::vector<std::string> fixedFiles() {
    return {"config.ini",
            "Shader/ShadowMapping.vert",
            "Shader/ShadowMapping.frag",
            "Shader/PerPixelShader.vert",
            "Shader/PerPixelShader.frag",
            "Shader/TextureShader.vert",
            "Shader/TextureShader.frag",
            "sound/06.mp3",
            "sound/klirr.wav",
            "models/level1/map.info",
            "models/level2/map.info",
            "models/start.info"};
}

std::set<std::string> textureFolder(const std::string& folder) {
    std::set<std::string> names;
    std::error_code error;
    // With the error_code overload, a folder that cannot be opened gives an empty set instead of
    // an exception.
    for (const auto& entry : fs::directory_iterator(runPath(folder), error)) {
        if (!entry.is_directory())
            names.insert(entry.path().filename().string());
    }
    return names;
}

std::vector<std::string> textureNames(const std::string& infoPath, int count) {
    std::vector<std::string> names;
    for (int i = 1; i <= count; ++i) {
        // Room for 49 characters and the terminator; a longer name comes back cut.
        char value[50];
        const std::string key = "Texturdatei" + std::to_string(i);
        GetPrivateProfileStringA("Texturierung", key.c_str(), "", value, sizeof value,
                                 infoPath.c_str());
        names.emplace_back(value);
    }
    return names;
}

std::string infoPathOf(const std::string& fbxPath) {
    // Cuts exactly four characters, so the path must end in an extension such as ".fbx":
    // "models/help.fbx" becomes "models/help.info".
    return fbxPath.substr(0, fbxPath.size() - 4) + ".info";
}

BmpHeader readBmpHeader(const std::string& path) {
    BmpHeader header;
    std::ifstream file(path, std::ios::binary);
    unsigned char bytes[54] = {};
    // A file shorter than 54 bytes yields the default header, recognisable by a false signature
    // and compression -1.
    if (!file.read(reinterpret_cast<char*>(bytes), sizeof bytes))
        return header;
    auto u32 = [&](int at) {
        // Little-endian: bytes 0, 5, 0, 0 give 5 << 8 = 1280. The top byte is shifted as unsigned
        // to keep it out of int's sign bit, and the final cast restores negative values.
        return static_cast<std::int32_t>(bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 |
                                         static_cast<std::uint32_t>(bytes[at + 3]) << 24);
    };
    header.signature = bytes[0] == 'B' && bytes[1] == 'M';
    header.width = u32(18);
    header.height = u32(22);
    header.bitsPerPixel = bytes[28] | bytes[29] << 8;
    header.compression = u32(30);
    // The size on disk, not the one recorded in the header.
    header.fileSize = static_cast<long>(fs::file_size(path));
    return header;
}
