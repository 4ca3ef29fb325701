// The kit's object manager: importers and scenes are created in it and live as long as
// it does.
//
// Contract: the game creates one manager per imported file, an importer and a scene in
// it, and uses none of them after the import. Here the manager is a plain object whose
// destruction releases everything created in it.
#pragma once

#include <memory>
#include <vector>

#include "platform/fbx_kit/KFbxImporter.h"
#include "platform/fbx_kit/KFbxScene.h"

class KFbxSdkManager {
  public:
    KFbxImporter* adopt(std::unique_ptr<KFbxImporter> importer);
    KFbxScene* adopt(std::unique_ptr<KFbxScene> scene);

  private:
    std::vector<std::unique_ptr<KFbxImporter>> importers;
    std::vector<std::unique_ptr<KFbxScene>> scenes;
};
