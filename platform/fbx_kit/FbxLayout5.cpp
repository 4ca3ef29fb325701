/*
 * Rewrites a record tree in the FBX 5 layout, where models stand at the top level with their
 * geometry, materials and child lists inside them, into the FBX 6 layout of one Objects and one
 * Connections record. hasFbx5Layout tells whether a document needs this, and fbx5AsFbx6 builds the
 * new tree from copies, leaving its input unchanged. Transforms come from channels, either the
 * model's own or those of the current take, and become Lcl properties. Nesting and child lists
 * become Connect records that refer to objects by name.
 */
#include "platform/fbx_kit/FbxLayout5.h"

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// The parent name in connections of root models, and the name given to a written scene root, so
// both meet in the same object.
const char* const kSceneName = "Model::Scene";

FbxRecord makeRecord(std::string name, std::vector<FbxValue> values,
                     std::vector<FbxRecord> children = {}) {
    return FbxRecord{std::move(name), std::move(values), std::move(children)};
}

// The child "Channel" record whose first text is that name, or nullptr.
const FbxRecord* channel(const FbxRecord* owner, const std::string& name) {
    // Accepting nullptr lets lookups be chained through Transform, T and X without a test at each
    // level.
    if (owner == nullptr) {
        return nullptr;
    }
    for (const FbxRecord* found : owner->childrenNamed("Channel")) {
        if (found->text(0) == name) {
            return found;
        }
    }
    return nullptr;
}

// The transform channels of the current take's models, by model name (none when there
// are no takes); the first of a name counts.
class CurrentTake {
public:
    // Keeps pointers into the document, which must outlive this object and stay unchanged.
    explicit CurrentTake(const FbxDocument& document) {
        const FbxRecord* takes = document.root.child("Takes");
        // The first take is the fallback and stays chosen when no take bears the name in
        // "Current".
        const FbxRecord* take = takes == nullptr ? nullptr : takes->child("Take");
        if (take == nullptr) {
            return;
        }
        const std::string current = takes->childText("Current");
        for (const FbxRecord* candidate : takes->childrenNamed("Take")) {
            if (candidate->text(0) == current) {
                take = candidate;
                break;
            }
        }
        for (const FbxRecord* model : take->childrenNamed("Model")) {
            // emplace ignores a name that is already present. A model without a Transform channel
            // is stored as nullptr, which transformOf returns just as it does for an unknown name.
            transforms.emplace(model->text(0), channel(model, "Transform"));
        }
    }

    const FbxRecord* transformOf(const std::string& modelName) const {
        const auto found = transforms.find(modelName);
        return found == transforms.end() ? nullptr : found->second;
    }

private:
    std::map<std::string, const FbxRecord*> transforms;
};

// A "Property" line of FBX 6: name, type, flags, then the numbers.
FbxRecord property(const std::string& name, const std::vector<double>& numbers) {
    // The numbers start at values[3], behind name, type and flags: a scaling of 1, 1, 1 gives six
    // values. The type text is the same for single numbers such as the shininess.
    std::vector<FbxValue> values{name, std::string("Vector3D"), std::string("")};
    values.insert(values.end(), numbers.begin(), numbers.end());
    return makeRecord("Property", std::move(values));
}

// "T", "R" or "S" of a transform channel as a property, when all three axes say it.
void addTransformProperty(const FbxRecord* transform, const char* kind, const char* name,
                          std::vector<FbxRecord>& properties) {
    const FbxRecord* triple = channel(transform, kind);
    std::vector<double> numbers;
    // The axes are collected in the order X, Y, Z, and only the first number of each Default
    // counts. If one axis is missing, the whole property is left out, so a partial triple never
    // shifts Z into the place of Y.
    for (const char* axis : {"X", "Y", "Z"}) {
        const FbxRecord* axisChannel = channel(triple, axis);
        const std::vector<double> value =
            axisChannel == nullptr ? std::vector<double>{} : axisChannel->childNumbers("Default");
        if (value.empty()) {
            return;
        }
        numbers.push_back(value[0]);
    }
    properties.push_back(property(name, numbers));
}

FbxRecord transformProperties(const FbxRecord& model, const CurrentTake& take) {
    const FbxRecord* transform = channel(&model, "Transform");
    // The model's own channel wins; the take is asked only when there is none. If both lack it,
    // Properties60 is still written, but empty.
    if (transform == nullptr) {
        transform = take.transformOf(model.text(0));
    }
    std::vector<FbxRecord> properties;
    addTransformProperty(transform, "T", "Lcl Translation", properties);
    addTransformProperty(transform, "R", "Lcl Rotation", properties);
    addTransformProperty(transform, "S", "Lcl Scaling", properties);
    return makeRecord("Properties60", {}, std::move(properties));
}

FbxRecord materialAsFbx6(const FbxRecord& material) {
    // Old child name on the left, FBX 6 property name on the right. A colour the material does not
    // have gets no property, so that whoever reads the result can tell it from black.
    static const std::pair<const char*, const char*> kColours[] = {
        {"Ambient", "AmbientColor"},        {"Diffuse", "DiffuseColor"},
        {"Specular", "SpecularColor"},      {"Emissive", "EmissiveColor"},
        {"Shininess", "ShininessExponent"},
    };
    std::vector<FbxRecord> properties;
    for (const auto& [oldName, newName] : kColours) {
        const std::vector<double> numbers = material.childNumbers(oldName);
        if (!numbers.empty()) {
            properties.push_back(property(newName, numbers));
        }
    }
    const std::vector<double> alpha = material.childNumbers("Alpha");
    if (!alpha.empty()) {
        // Alpha measures opacity and the new property its opposite: an alpha of 0.25 becomes a
        // factor of 0.75.
        properties.push_back(property("TransparencyFactor", {1.0 - alpha[0]}));
    }
    std::vector<FbxRecord> children;
    children.push_back(makeRecord("Properties60", {}, std::move(properties)));
    return makeRecord("Material", {material.text(0)}, std::move(children));
}

// The element's own value 0.0 is its index, which the TypedIndex in layerEntry must match. The
// numbers go in as one array value, not one value each; FbxRecord::numbers() reads both forms
// alike.
FbxRecord layerElement(const char* type, const std::string& mapping, const char* reference,
                       const char* arrayName, const std::vector<double>& numbers) {
    std::vector<FbxRecord> children;
    children.push_back(makeRecord("MappingInformationType", {mapping}));
    children.push_back(makeRecord("ReferenceInformationType", {std::string(reference)}));
    children.push_back(makeRecord(arrayName, {numbers}));
    return makeRecord(type, {0.0}, std::move(children));
}

FbxRecord layerEntry(const char* type) {
    std::vector<FbxRecord> children;
    children.push_back(makeRecord("Type", {std::string(type)}));
    children.push_back(makeRecord("TypedIndex", {0.0}));
    return makeRecord("LayerElement", {}, std::move(children));
}

// Normals, texture coordinates and material assignment as elements of layer 0.
void addLayer0(const FbxRecord& model, std::vector<FbxRecord>& children) {
    std::vector<FbxRecord> entries;
    // Each part adds two records that belong together: the element with its data among the model's
    // children, and an entry in the Layer record that names its type. A part the model lacks adds
    // neither.
    if (model.child("Normals") != nullptr) {
        children.push_back(layerElement("LayerElementNormal", "ByVertice", "Direct", "Normals",
                                        model.childNumbers("Normals")));
        entries.push_back(layerEntry("LayerElementNormal"));
    }
    if (const FbxRecord* uvInfo = model.child("GeometryUVInfo")) {
        children.push_back(layerElement("LayerElementUV", "ByPolygonVertex", "IndexToDirect", "UV",
                                        uvInfo->childNumbers("TextureUV")));
        entries.push_back(layerEntry("LayerElementUV"));
    }
    if (model.child("MaterialAssignation") != nullptr) {
        // The mapping text is passed on from the file as it stands, while the normals above have a
        // fixed one.
        children.push_back(layerElement("LayerElementMaterial",
                                        model.childText("MaterialAssignation"), "IndexToDirect",
                                        "Materials", model.childNumbers("Materials")));
        entries.push_back(layerEntry("LayerElementMaterial"));
    }
    // Written even when entries is empty, so a mesh converted here has a layer 0 in any case.
    children.push_back(makeRecord("Layer", {0.0}, std::move(entries)));
}

FbxRecord modelAsFbx6(const FbxRecord& model, const CurrentTake& take) {
    // Having vertices makes a model a mesh, whatever its Type says; Type is used only for the
    // others.
    const bool isMesh = model.child("Vertices") != nullptr;
    std::vector<FbxRecord> children;
    children.push_back(transformProperties(model, take));
    if (isMesh) {
        for (const char* name : {"Vertices", "PolygonVertexIndex"}) {
            if (const FbxRecord* data = model.child(name)) {
                // Copied whole, since these two records go into the new layout unchanged.
                children.push_back(*data);
            }
        }
        addLayer0(model, children);
    }
    const std::string kind = isMesh ? "Mesh" : model.childText("Type");
    return makeRecord("Model", {model.text(0), kind}, std::move(children));
}

// FBX 5.0 writes the scene's root as a top-level model of its own: its children are
// the root's, its transform the root's.
bool isWrittenSceneRoot(const FbxRecord& model, const std::set<std::string>& listedChildren) {
    const std::string name = model.text(0);
    // A model of that name which another model lists as its child is an ordinary model, not the
    // root.
    return (name == "Fbx_Root" || name == "Model::Fbx_Root") && listedChildren.count(name) == 0;
}

// The written root keeps its transform (5.0 exporters put their axis conversion there)
// as the scene root's model.
FbxRecord sceneRootAsFbx6(const FbxRecord& model, const CurrentTake& take) {
    std::vector<FbxRecord> children;
    children.push_back(transformProperties(model, take));
    return makeRecord("Model", {std::string(kSceneName), std::string("Null")}, std::move(children));
}

FbxRecord connect(const std::string& child, const std::string& parent) {
    return makeRecord("Connect", {std::string("OO"), child, parent});
}

}  // namespace

// Both conditions count: FBX 6 keeps its models inside Objects, and a document with neither record
// is not taken for FBX 5.
bool hasFbx5Layout(const FbxDocument& document) {
    return document.root.child("Objects") == nullptr && document.root.child("Model") != nullptr;
}

FbxDocument fbx5AsFbx6(const FbxDocument& document) {
    const CurrentTake take(document);
    const std::vector<const FbxRecord*> models = document.root.childrenNamed("Model");
    // All child lists are gathered before any model is converted, because a parent may stand after
    // its child in the file and the root test below needs the full set.
    std::set<std::string> listedChildren;
    for (const FbxRecord* model : models) {
        if (const FbxRecord* children = model->child("Children")) {
            for (std::size_t i = 0; i < children->values.size(); ++i) {
                listedChildren.insert(children->text(i));
            }
        }
    }
    FbxRecord objects = makeRecord("Objects", {});
    FbxRecord connections = makeRecord("Connections", {});
    for (const FbxRecord* model : models) {
        const std::string name = model->text(0);
        // The written root gets no connection of its own, as it becomes the scene itself; without
        // the continue it would also be converted as a normal model.
        if (isWrittenSceneRoot(*model, listedChildren)) {
            objects.children.push_back(sceneRootAsFbx6(*model, take));
            continue;
        }
        objects.children.push_back(modelAsFbx6(*model, take));
        // A model that no other lists hangs directly under the scene. Listed ones get their
        // connection in the second loop, from their parent.
        if (listedChildren.count(name) == 0) {
            connections.children.push_back(connect(name, kSceneName));
        }
        for (const FbxRecord* material : model->childrenNamed("Material")) {
            objects.children.push_back(materialAsFbx6(*material));
            // The connections of a model's materials keep the order in which the materials stand
            // in the model.
            connections.children.push_back(connect(material->text(0), name));
        }
    }
    // Turns each Children list into connections, in list order. If Fbx_Root lists "Model::Cube",
    // the result is a Connect with "OO", "Model::Cube" and "Model::Scene"; under any other model
    // the parent is that model's name.
    for (const FbxRecord* model : models) {
        const std::string parent =
            isWrittenSceneRoot(*model, listedChildren) ? kSceneName : model->text(0);
        if (const FbxRecord* children = model->child("Children")) {
            for (std::size_t i = 0; i < children->values.size(); ++i) {
                connections.children.push_back(connect(children->text(i), parent));
            }
        }
    }
    FbxDocument rewritten;
    // The version and the header extension are carried over so that the result still tells which
    // file version it came from. The takes are not: what is needed of them is already in the Lcl
    // properties.
    rewritten.binaryVersion = document.binaryVersion;
    if (const FbxRecord* header = document.root.child("FBXHeaderExtension")) {
        rewritten.root.children.push_back(*header);
    }
    rewritten.root.children.push_back(std::move(objects));
    rewritten.root.children.push_back(std::move(connections));
    return rewritten;
}
