/*
 * Stores each object and returns a plain pointer, which later additions leave valid since only the
 * unique_ptrs move.
 */
#include "platform/fbx_kit/KFbxSdkManager.h"

KFbxImporter* KFbxSdkManager::adopt(std::unique_ptr<KFbxImporter> importer) {
    importers.push_back(std::move(importer));
    return importers.back().get();
}

KFbxScene* KFbxSdkManager::adopt(std::unique_ptr<KFbxScene> scene) {
    scenes.push_back(std::move(scene));
    return scenes.back().get();
}
