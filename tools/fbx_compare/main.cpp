// fbx_compare FILE.fbx FILE.obj
//
// Reads the FBX file through the kit and compares every mesh, at every depth of the
// hierarchy and in world space, with the OBJ's group of its name (SceneMeshes.h,
// ObjGroups.h, MeshComparison.h). Prints one line: meshes, vertices, the largest
// distance divided by the OBJ's size, and "ok" when that is within 1e-4 (exit 0) or
// why not (exit 1). A file the kit refuses prints its reason.
// Not run by the test suite: the reference files are not part of the project.
#include <cstdio>
#include <fstream>

#include "platform/fbx_kit/FbxKit.h"
#include "tools/fbx_compare/MeshComparison.h"
#include "tools/fbx_compare/ObjGroups.h"
#include "tools/fbx_compare/SceneMeshes.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: fbx_compare FILE.fbx FILE.obj\n");
        return 2;
    }
    KFbxSdkManager manager;
    KFbxImporter* importer = KFbxImporter::Create(&manager, "");
    KFbxScene* scene = KFbxScene::Create(&manager, "");
    if (!importer->Initialize(argv[1]) || !importer->Import(scene)) {
        std::printf("refused: %s\n", importer->GetLastErrorString());
        return 1;
    }
    std::ifstream obj(argv[2]);
    if (!obj) {
        std::printf("read, but no OBJ to compare with: %s\n", argv[2]);
        return 1;
    }
    std::vector<ObjGroup> groups;
    std::string error;
    if (!readObjGroups(obj, groups, error)) {
        std::printf("read, but the OBJ is not understood: %s\n", error.c_str());
        return 1;
    }
    const MeshComparison comparison = compareMeshes(sceneMeshes(*scene), groups);
    std::printf("%s\n", describeComparison(comparison).c_str());
    return comparison.failure.empty() ? 0 : 1;
}
