#include "platform/fbx_kit/KFbxImporter.h"

#include <cstdio>
#include <memory>
#include <new>
#include <stdexcept>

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
    try {
        FbxDocument document;
        if (!readFbxDocument(fileBytes, document, lastError) ||
            !buildFbxScene(document, *scene, lastError)) {
            scene->Clear();
            return false;
        }
    } catch (const std::bad_alloc&) {
        scene->Clear();
        lastError = "file too large for memory";
        return false;
    } catch (const std::length_error&) {
        scene->Clear();
        lastError = "file too large for memory";
        return false;
    }
    return true;
}
