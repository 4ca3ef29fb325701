// A kit node: a name, an attribute (what it is), children and a default transform.
//
// Contract: the game counts and walks the root node's direct children in file order,
// asks each child for its attribute, its mesh and its global transform in the default
// take. The global transform is the node's local default transform and then its
// parent's global transform (the topmost node's is its local one): the products group
// from the top down, as a walk down the tree makes them, and no chain is too deep for
// them. The pivot set argument is accepted for the kit's sake and ignored, as the files
// hold one set. The scene owns every node; a node never gets a second parent and no
// child is added that would close a cycle, so the hierarchy is a tree. The cycle check
// costs next to nothing (nodes of one tree share a representative), so a chain of any
// length is built in linear time.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/fbx_kit/AffineMatrix.h"
#include "platform/fbx_kit/FbxNodeTransform.h"
#include "platform/fbx_kit/KFbxMesh.h"
#include "platform/fbx_kit/KFbxNodeAttribute.h"

class KFbxNode {
  public:
    explicit KFbxNode(std::string name) : name(std::move(name)) {}

    const char* GetName() const { return name.c_str(); }
    int GetChildCount() const { return static_cast<int>(children.size()); }
    // Child index, or nullptr outside 0 .. GetChildCount() - 1.
    KFbxNode* GetChild(int index) {
        return index >= 0 && index < GetChildCount() ? children[index] : nullptr;
    }
    KFbxNode* GetParent() { return parent; }
    // Appends a child; false (nothing changed) when it has a parent already, or is this
    // node or one of its ancestors.
    bool AddChild(KFbxNode* child);

    KFbxNodeAttribute* GetNodeAttribute() { return attribute.get(); }
    void SetNodeAttribute(std::unique_ptr<KFbxNodeAttribute> newAttribute) {
        attribute = std::move(newAttribute);
    }
    // The attribute as a mesh, or nullptr when the node is no mesh.
    KFbxMesh* GetMesh();

    AffineMatrix GetGlobalFromDefaultTake(int pivotSet = 0) const;

    FbxDefaultTransform defaultTransform;

  private:
    // The representative of this node's tree, found by following treeLink and
    // shortening the path on the way.
    KFbxNode* treeRepresentative();

    std::string name;
    KFbxNode* parent = nullptr;
    KFbxNode* treeLink = nullptr;  // towards the tree's representative; null at it
    std::vector<KFbxNode*> children;
    std::unique_ptr<KFbxNodeAttribute> attribute;
};
