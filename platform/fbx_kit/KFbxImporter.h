// The kit's file importer: reads one FBX file and fills a scene from it.
//
// Contract: Initialize is true when the file can be read; Import is true when the
// scene was filled. Both are false for a missing or unreadable file, a file that is no
// FBX document, a corrupt or truncated one, binary FBX from version 7500 on, and any
// FBX 7 scene (the game's files are FBX 6.x); GetLastErrorString then says why. A
// document too large for memory fails the import as well. The scene is built by the
// FBX 6 rules described in FbxSceneBuilder.h.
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
