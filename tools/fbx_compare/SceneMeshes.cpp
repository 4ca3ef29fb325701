#include "tools/fbx_compare/SceneMeshes.h"

#include <memory>
#include <string>

namespace {

std::string bareName(const std::string& name) {
    const std::size_t colons = name.find("::");
    return colons == std::string::npos ? name : name.substr(colons + 2);
}

// As the game places a vertex: with w = 1, by the kit's own arithmetic.
ObjPoint worldPoint(const AffineMatrix& world, const KFbxVector4& v) {
    const KFbxVector4 p = transformRowVector(world, KFbxVector4(v[0], v[1], v[2], 1.0));
    return {p[0], p[1], p[2]};
}

// A node still to be visited, below a parent whose world transform is known.
struct OpenNode {
    KFbxNode* node;
    std::size_t parent;  // in the table of nodes, or kSceneRoot
};

}  // namespace

std::vector<SceneMesh> sceneMeshes(KFbxScene& scene) {
    std::vector<SceneMesh> meshes;
    // The nodes that have children, each once, and their world transforms: a node's is
    // its local transform and then its parent's world transform, the very products of
    // KFbxNode::GetGlobalFromDefaultTake, without multiplying up the ancestry again for
    // every node. The root's is its global one, as models above it count in the game.
    const auto nodes = std::make_shared<std::vector<SceneNode>>();
    std::vector<AffineMatrix> worlds;
    KFbxNode* root = scene.GetRootNode();
    const AffineMatrix rootWorld = root->GetGlobalFromDefaultTake();
    // Depth first, each node before its children and those in the file's order: the
    // last child goes onto the stack first, so that the first is taken next.
    std::vector<OpenNode> open;
    for (int i = root->GetChildCount(); i-- > 0;) {
        open.push_back({root->GetChild(i), kSceneRoot});
    }
    while (!open.empty()) {
        const OpenNode next = open.back();
        open.pop_back();
        KFbxNode* node = next.node;
        const AffineMatrix world =
            multiplyTransforms(composeLocalTransform(node->defaultTransform),
                               next.parent == kSceneRoot ? rootWorld : worlds[next.parent]);
        if (KFbxMesh* mesh = node->GetMesh()) {
            SceneMesh found{bareName(node->GetName()), {nodes, next.parent}, {}};
            found.points.reserve(mesh->GetControlPointsCount());
            for (int c = 0; c < mesh->GetControlPointsCount(); ++c) {
                found.points.push_back(worldPoint(world, mesh->GetControlPoints()[c]));
            }
            meshes.push_back(std::move(found));
        }
        if (node->GetChildCount() > 0) {
            const std::size_t place = nodes->size();
            nodes->push_back({bareName(node->GetName()), next.parent});
            worlds.push_back(world);
            for (int i = node->GetChildCount(); i-- > 0;) {
                open.push_back({node->GetChild(i), place});
            }
        }
    }
    return meshes;
}
