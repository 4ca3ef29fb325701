/*
 * Loads a scene file in two steps: Initialize reads the bytes into memory, and Import parses them
 * and fills a scene. The bytes, the initialized flag and the last error are kept between the
 * calls, so Initialize must succeed first.
 */
#include "platform/fbx_kit/KFbxImporter.h"

#include <cstdint>
#include <memory>
#include <new>

#include "platform/fbx_kit/FbxDocumentReader.h"
#include "platform/fbx_kit/FbxSceneBuilder.h"
#include "platform/fbx_kit/KFbxScene.h"
#include "platform/fbx_kit/KFbxSdkManager.h"
#include "platform/files/RegularFile.h"

namespace {

// Far above any real model (the game's largest is under 200 KiB); a larger file is
// refused before anything is allocated for it.
constexpr std::uint64_t kMaxFileBytes = std::uint64_t{256} << 20;

}  // namespace

KFbxImporter* KFbxImporter::Create(KFbxSdkManager* manager, const char* name) {
    return manager->adopt(std::make_unique<KFbxImporter>(name));
}

bool KFbxImporter::Initialize(const char* fileName) {
    FileContents file = readRegularFile(fileName, kMaxFileBytes);
    initialized = file.status == FileStatus::ok;
    lastError = initialized ? "" : unreadableReason(file, fileName, kMaxFileBytes);
    // Moved only after unreadableReason has looked at the file result, which still needs to be
    // whole there.
    fileBytes = std::move(file.bytes);
    return initialized;
}

bool KFbxImporter::Import(KFbxScene* scene) {
    if (!initialized) {
        lastError = "importer not initialized";
        return false;
    }
    scene->Clear();
    // Declared outside the try block so that running out of memory leaves it false, and the
    // half-filled scene is then cleared like after any other failure.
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
