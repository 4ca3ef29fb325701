// The kit's file importer: reads one FBX file and fills a scene from it.
//
// Contract: Initialize is true when the file can be read: a regular file of at most
// 256 MiB (a directory, a FIFO or a larger file is refused before anything is
// allocated). Import is true when the scene was filled. Both are false for a missing or
// unreadable file, a file that is no FBX document, a corrupt or truncated one, binary
// FBX from version 7500 on, any FBX 7 scene, and a file whose models none reaches the
// scene root (a layout the kit does not know); GetLastErrorString then says why, in
// one line. Only a file that holds no model gives an empty scene. A document too large
// for memory fails the import as well. The scene is built by the FBX 6 rules described
// in FbxSceneBuilder.h; FBX 5 files are first said in FBX 6 terms (FbxLayout5.h).
#pragma once

#include <string>

class KFbxSdkManager;
class KFbxScene;

class KFbxImporter {
  public:
    explicit KFbxImporter(std::string name) : name(std::move(name)) {}

    // A new importer owned by the manager.
    static KFbxImporter* Create(KFbxSdkManager* manager, const char* name);

    bool Initialize(const char* fileName);
    bool Import(KFbxScene* scene);
    const char* GetLastErrorString() const { return lastError.c_str(); }

  private:
    std::string name;
    std::string fileBytes;
    bool initialized = false;
    std::string lastError;
};
