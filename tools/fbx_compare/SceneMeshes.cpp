#include "tools/fbx_compare/SceneMeshes.h"

#include <string>

namespace {

std::string bareName(const std::string& name) {
    const std::size_t colons = name.find("::");
    return colons == std::string::npos ? name : name.substr(colons + 2);
}

std::vector<std::string> ancestorNames(KFbxNode* node, KFbxNode* root) {
    std::vector<std::string> names;
    for (KFbxNode* up = node->GetParent(); up != nullptr && up != root; up = up->GetParent()) {
        names.push_back(bareName(up->GetName()));
    }
    return names;
}

ObjPoint worldPoint(const AffineMatrix& global, const KFbxVector4& v) {
    double world[3];
    for (int k = 0; k < 3; ++k) {
        world[k] = v[0] * global(0, k) + v[1] * global(1, k) + v[2] * global(2, k) + global(3, k);
    }
    return {world[0], world[1], world[2]};
}

}  // namespace

std::vector<SceneMesh> sceneMeshes(KFbxScene& scene) {
    std::vector<SceneMesh> meshes;
    KFbxNode* root = scene.GetRootNode();
    // Depth first, each node before its children and those in the file's order: the
    // last child goes onto the stack first, so that the first is taken next.
    std::vector<KFbxNode*> open{root};
    while (!open.empty()) {
        KFbxNode* node = open.back();
        open.pop_back();
        for (int i = node->GetChildCount(); i-- > 0;) {
            open.push_back(node->GetChild(i));
        }
        KFbxMesh* mesh = node->GetMesh();
        if (mesh == nullptr) {
            continue;
        }
        SceneMesh found{bareName(node->GetName()), ancestorNames(node, root), {}};
        const AffineMatrix global = node->GetGlobalFromDefaultTake();
        for (int c = 0; c < mesh->GetControlPointsCount(); ++c) {
            found.points.push_back(worldPoint(global, mesh->GetControlPoints()[c]));
        }
        meshes.push_back(std::move(found));
    }
    return meshes;
}
