/*
 * Checks a document's version and layout, then turns its records into nodes, materials and
 * attributes of the scene. A document in the older layout is converted and sent through the same
 * entry point again. SceneBuilder works in passes: objects first, so that connections can find
 * them by name, then connections, then attributes, since a mesh needs its node's complete material
 * list. Its maps hold plain pointers to what the scene created and to the document's records, so
 * both must outlive the builder.
 */
#include "platform/fbx_kit/FbxSceneBuilder.h"

#include <map>
#include <sstream>
#include <vector>

#include "platform/fbx_kit/FbxLayout5.h"
#include "platform/fbx_kit/FbxMeshBuilder.h"
#include "platform/fbx_kit/FbxProperties60.h"

namespace {

// FBX 5.0 is the oldest layout read; what came before is not known well enough to read
// its geometry right.
constexpr double kFirstReadVersion = 5000;
// Exclusive bound: 7000 itself is refused.
constexpr double kFirstUnreadVersion = 7000;
const std::string kSceneName = "Model::Scene";

// The header record is asked first because it overrides the binary header's number; a result of 0
// is treated by buildFbxScene as no version given.
double fileVersion(const FbxDocument& document) {
    const FbxRecord* header = document.root.child("FBXHeaderExtension");
    const std::vector<double> version =
        header ? header->childNumbers("FBXVersion") : std::vector<double>{};
    return version.empty() ? document.binaryVersion : version[0];
}

FbxDefaultTransform readDefaultTransform(const FbxRecord& model) {
    const FbxProperties60 properties(model);
    FbxDefaultTransform t;
    // Each fallback is the field's own initial value, so a missing property leaves the neutral
    // value, such as 1, 1, 1 for scaling.
    t.translation = properties.triple("Lcl Translation", t.translation);
    t.rotation = properties.triple("Lcl Rotation", t.rotation);
    t.scaling = properties.triple("Lcl Scaling", t.scaling);
    t.rotationOffset = properties.triple("RotationOffset", t.rotationOffset);
    t.rotationPivot = properties.triple("RotationPivot", t.rotationPivot);
    t.scalingOffset = properties.triple("ScalingOffset", t.scalingOffset);
    t.scalingPivot = properties.triple("ScalingPivot", t.scalingPivot);
    t.preRotation = properties.triple("PreRotation", t.preRotation);
    t.postRotation = properties.triple("PostRotation", t.postRotation);
    int order = 0;
    // A number that fbxIndex refuses gives order 0; one it accepts but that names no order is left
    // for axesOfOrder, whose default case handles it.
    t.rotationOrder = fbxIndex(properties.number("RotationOrder", 0), order) ? order : 0;
    return t;
}

void readMaterial(const FbxRecord& record, KFbxSurfacePhong& material) {
    const FbxProperties60 properties(record);
    // The material decides which names count: a property it does not know is ignored, and one
    // without numbers, such as a text, leaves the material's value as it was.
    for (const auto& [name, numbers] : properties.entries()) {
        KFbxProperty* property = material.FindProperty(name);
        if (property != nullptr && !numbers.empty()) {
            property->Set(numbers);
        }
    }
}

std::unique_ptr<KFbxNodeAttribute> attributeOfKind(const std::string& kind) {
    if (kind == "Camera") {
        return std::make_unique<KFbxNodeAttribute>(KFbxNodeAttribute::eCAMERA);
    }
    if (kind == "Light") {
        return std::make_unique<KFbxNodeAttribute>(KFbxNodeAttribute::eLIGHT);
    }
    if (kind == "Null") {
        return std::make_unique<KFbxNodeAttribute>(KFbxNodeAttribute::eNULL);
    }
    return nullptr;
}

// Call readObjects, readConnections, reachedRoot and buildAttributes in that order; each relies on
// what the earlier ones stored.
class SceneBuilder {
  public:
    explicit SceneBuilder(KFbxScene& scene) : scene(scene) {}

    void readObjects(const FbxRecord& objects) {
        for (const FbxRecord& record : objects.children) {
            const std::string name = record.text(0);
            // Once the root has its transform, a further model of this name fails this test and
            // the next one too, so it neither changes the root nor becomes a node.
            if (record.name == "Model" && name == kSceneName && !rootTransformRead) {
                scene.GetRootNode()->defaultTransform = readDefaultTransform(record);
                rootTransformRead = true;
            } else if (record.name == "Model" && name != kSceneName && nodes.count(name) == 0) {
                KFbxNode* node = scene.CreateNode(name);
                node->defaultTransform = readDefaultTransform(record);
                nodes.emplace(name, node);
                // The record is kept beside its node because its kind and mesh data are read only
                // in buildAttributes, after the connections.
                models.emplace_back(&record, node);
            } else if (record.name == "Material" && materials.count(name) == 0) {
                KFbxSurfacePhong* material = scene.CreateMaterial(name);
                readMaterial(record, *material);
                materials.emplace(name, material);
            }
        }
    }

    void readConnections(const FbxRecord* connections) {
        if (connections == nullptr) {
            return;
        }
        for (const FbxRecord* connect : connections->childrenNamed("Connect")) {
            if (connect->text(0) != "OO") {
                continue;
            }
            // Text 2 names the parent and text 1 the child. A parent that is no known node, a
            // material for instance, makes the connection void.
            KFbxNode* parent = nodeNamed(connect->text(2));
            if (parent == nullptr) {
                continue;
            }
            const std::string childName = connect->text(1);
            // Nodes are looked up before materials, so a name used by both means the node here.
            if (KFbxNode* child = nodeNamed(childName)) {
                parent->AddChild(child);
            } else if (materials.count(childName) != 0 && parent != scene.GetRootNode()) {
                // Materials are appended in connection order, and that position is the number by
                // which a mesh's direct material data picks them.
                nodeMaterials[parent].push_back(materials[childName]);
            }
        }
    }

    // A file whose models all stay outside the hierarchy is one whose layout was not
    // understood: an empty scene would pass its failure off as an empty model.
    bool reachedRoot() const { return models.empty() || scene.GetRootNode()->GetChildCount() > 0; }

    void buildAttributes() {
        for (const auto& [record, node] : models) {
            const std::string kind = record->text(1);
            if (kind == "Mesh") {
                // operator[] makes an empty list for a node without materials, so the mesh builder
                // receives a valid reference either way.
                node->SetNodeAttribute(buildFbxMesh(*record, nodeMaterials[node]));
            } else {
                node->SetNodeAttribute(attributeOfKind(kind));
            }
        }
    }

  private:
    // The root is matched by name because it is not in the nodes map; null means that no model of
    // that name was read.
    KFbxNode* nodeNamed(const std::string& name) {
        if (name == kSceneName) {
            return scene.GetRootNode();
        }
        const auto found = nodes.find(name);
        return found == nodes.end() ? nullptr : found->second;
    }

    KFbxScene& scene;
    bool rootTransformRead = false;
    std::map<std::string, KFbxNode*> nodes;
    std::vector<std::pair<const FbxRecord*, KFbxNode*>> models;
    std::map<std::string, KFbxSurfacePhong*> materials;
    std::map<KFbxNode*, std::vector<KFbxSurfacePhong*>> nodeMaterials;
};

}  // namespace

bool buildFbxScene(const FbxDocument& document, KFbxScene& scene, std::string& error) {
    const double version = fileVersion(document);
    const bool versionGiven = version != 0;
    // With no version given (0) the lower bound is not applied, so such a document goes on to the
    // layout checks. 6100 passes, 7000 fails, and 3000 fails unless the header record gives a
    // readable version.
    if (version >= kFirstUnreadVersion || (versionGiven && version < kFirstReadVersion)) {
        std::ostringstream reason;
        reason << "FBX version " << version << ": only FBX 5.0 to 6.x scenes are read";
        error = reason.str();
        return false;
    }
    if (hasFbx5Layout(document)) {
        // The converted document is a temporary that lives until the inner call returns, which
        // covers the record pointers its builder holds. The recursion ends there because the
        // converted form has an Objects record.
        return buildFbxScene(fbx5AsFbx6(document), scene, error);
    }
    const FbxRecord* objects = document.root.child("Objects");
    if (objects == nullptr) {
        error = "no Objects record and no top-level models: not an FBX scene";
        return false;
    }
    SceneBuilder builder(scene);
    builder.readObjects(*objects);
    builder.readConnections(document.root.child("Connections"));
    // Tested after the connections, which attach the children, and before the attributes, so no
    // mesh is built for a scene that is refused. The nodes already created stay in the scene; the
    // caller has to clear them.
    if (!builder.reachedRoot()) {
        error = "no model is connected to the scene root";
        return false;
    }
    builder.buildAttributes();
    return true;
}
