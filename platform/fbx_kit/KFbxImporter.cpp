#include "platform/fbx_kit/KFbxImporter.h"

#include <cstdio>
#include <memory>
#include <new>

#include "platform/fbx_kit/FbxDocumentReader.h"
#include "platform/fbx_kit/FbxSceneBuilder.h"
#include "platform/fbx_kit/KFbxScene.h"
#include "platform/fbx_kit/KFbxSdkManager.h"

namespace {

bool readWholeFile(const char* fileName, std::string& bytes) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(fileName, "rb"), &std::fclose);
    if (!file) {
        return false;
    }
    bytes.clear();
    char buffer[65536];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) {
        bytes.append(buffer, got);
    }
    return std::ferror(file.get()) == 0;
}

}  // namespace

KFbxImporter* KFbxImporter::Create(KFbxSdkManager* manager, const char* name) {
    return manager->adopt(std::make_unique<KFbxImporter>(name));
}

bool KFbxImporter::Initialize(const char* fileName) {
    initialized = readWholeFile(fileName, fileBytes);
    lastError = initialized ? "" : std::string("cannot read ") + fileName;
    return initialized;
}

bool KFbxImporter::Import(KFbxScene* scene) {
    if (!initialized) {
        lastError = "importer not initialized";
        return false;
    }
    scene->Clear();
    bool filled = false;
    try {
        FbxDocument document;
        filled = readFbxDocument(fileBytes, document, lastError) &&
                 buildFbxScene(document, *scene, lastError);
    } catch (const std::bad_alloc&) {
        lastError = "file too large for memory";
    }
    if (!filled) {
        scene->Clear();
    }
    return filled;
}
