/*
 * Turns a flat list of node descriptions into the record tree that either encoder writes: a
 * header, the object counts, the objects and the connections between them. Small builders make the
 * repeated record shapes, and buildFbxSceneRecords puts them together in one pass over the nodes.
 * Objects are linked by name alone, so each name is made unique before its record is built, and
 * the same text then goes into the object and its connections. The mesh arrays are taken as they
 * are; meshDefect is the separate check that they fit together.
 */
#include "tools/fbx_writer/FbxSceneRecords.h"

#include <set>

namespace {

// Goes into the header record only; encodeFbxBinary takes the version for its own header and
// footer as an argument, so a caller has to pass the matching one.
constexpr std::int32_t kFbxVersion = 6100;

using Values = std::vector<FbxOutValue>;
using Children = std::vector<FbxOutRecord>;

FbxOutRecord record(std::string name, Values values, Children children = {}) {
    return FbxOutRecord{std::move(name), std::move(values), std::move(children)};
}

FbxOutRecord property(const std::string& name, const std::string& type,
                      const std::array<double, 3>& value) {
    return record("Property", {name, type, std::string("A+"), value[0], value[1], value[2]});
}

FbxOutRecord property(const std::string& name, const std::string& type, double value) {
    return record("Property", {name, type, std::string(""), value});
}

// The index 0 is the one layerElement gives each element, so type and index together find it.
FbxOutRecord layerElementReference(const std::string& type) {
    return record("LayerElement", {},
                  {record("Type", {type}), record("TypedIndex", {std::int32_t{0}})});
}

// The array comes under a name of its own, as "Normals" or "UV", because that differs by kind
// while the records before it are alike.
FbxOutRecord layerElement(const std::string& kind, const std::string& mapping,
                          const std::string& reference, const std::string& arrayName,
                          FbxOutValue array) {
    return record(
        kind, {std::int32_t{0}},
        {record("Version", {std::int32_t{101}}), record("Name", {std::string("")}),
         record("MappingInformationType", {mapping}),
         record("ReferenceInformationType", {reference}), record(arrayName, {std::move(array)})});
}

std::string kindName(FbxNodeKind kind) {
    switch (kind) {
        case FbxNodeKind::Mesh:
            return "Mesh";
        case FbxNodeKind::Light:
            return "Light";
        case FbxNodeKind::Camera:
            return "Camera";
        default:
            return "Null";
    }
}

// Gives out names that are unique within one kind of object. Reserved names count as taken from
// the start: a node called "Scene" becomes "Scene_2", so its connections cannot be confused with
// those of the scene's root.
class UniqueNames {
  public:
    explicit UniqueNames(std::set<std::string> reserved) : taken(std::move(reserved)) {}

    std::string claim(const std::string& wanted) {
        std::string base = wanted;
        // Done before the name is looked up, so that two names which differ only in these
        // characters still end up distinct. The ASCII encoder writes texts between quotes
        // unescaped, and these characters would break its lines.
        for (char& c : base) {
            if (c == '"' || c == '\n' || c == '\r') {
                c = '_';
            }
        }
        std::string name = base;
        // The insertion is the test too: it fails while the name is taken. Three nodes called
        // "Box" become "Box", "Box_2" and "Box_3".
        for (int suffix = 2; !taken.insert(name).second; ++suffix) {
            name = base + "_" + std::to_string(suffix);
        }
        return name;
    }

  private:
    std::set<std::string> taken;
};

// Normals and texture coordinates are stored per control point and directly, without an index
// list, so entry i belongs to vertex i; this is why meshDefect asks for equal counts.
Children meshRecords(const FbxNodeDesc& node) {
    Children children{
        record("MultiLayer", {std::int32_t{0}}),
        record("MultiTake", {std::int32_t{1}}),
        record("Vertices", {node.vertices}),
        record("PolygonVertexIndex", {node.polygonVertexIndex}),
        record("GeometryVersion", {std::int32_t{124}}),
        layerElement("LayerElementNormal", "ByVertice", "Direct", "Normals", node.normals),
        layerElement("LayerElementUV", "ByVertice", "Direct", "UV", node.uvs),
    };
    FbxOutRecord layer =
        record("Layer", {std::int32_t{0}},
               {record("Version", {std::int32_t{100}}), layerElementReference("LayerElementNormal"),
                layerElementReference("LayerElementUV")});
    // One index 0 for the whole mesh: every polygon uses the first material connected to the
    // model. The element and its reference in the layer are added together, as each needs the
    // other.
    if (node.hasMaterial) {
        children.push_back(layerElement("LayerElementMaterial", "AllSame", "IndexToDirect",
                                        "Materials", std::vector<std::int32_t>{0}));
        layer.children.push_back(layerElementReference("LayerElementMaterial"));
    }
    children.push_back(std::move(layer));
    return children;
}

// The full name comes with its "Model::" and already unique, since the connections must repeat it
// exactly. The rotation order is spelled out because its value is an integer, which the property
// helpers do not take.
FbxOutRecord modelRecord(const FbxNodeDesc& node, const std::string& fullName) {
    FbxOutRecord model =
        record("Model", {fullName, kindName(node.kind)},
               {record("Version", {std::int32_t{232}}),
                record("Properties60", {},
                       {property("Lcl Translation", "Lcl Translation", node.translation),
                        property("Lcl Rotation", "Lcl Rotation", node.rotation),
                        property("Lcl Scaling", "Lcl Scaling", node.scaling),
                        record("Property", {std::string("RotationOrder"), std::string("enum"),
                                            std::string(""), std::int32_t{0}})})});
    if (node.kind == FbxNodeKind::Mesh) {
        for (FbxOutRecord& child : meshRecords(node)) {
            model.children.push_back(std::move(child));
        }
    }
    return model;
}

FbxOutRecord materialRecord(const FbxMaterialDesc& material, const std::string& fullName) {
    // Apart from property because a colour's third value is empty, where the helper for three
    // numbers writes "A+".
    const auto colour = [](const std::string& name, const std::array<double, 3>& rgb) {
        return record("Property",
                      {name, std::string("ColorRGB"), std::string(""), rgb[0], rgb[1], rgb[2]});
    };
    return record(
        "Material", {fullName, std::string("")},
        {record("Version", {std::int32_t{102}}), record("ShadingModel", {std::string("phong")}),
         record("MultiLayer", {std::int32_t{0}}),
         record("Properties60", {},
                {record("Property", {std::string("ShadingModel"), std::string("KString"),
                                     std::string(""), std::string("Phong")}),
                 colour("EmissiveColor", material.emissive),
                 colour("AmbientColor", material.ambient), colour("DiffuseColor", material.diffuse),
                 property("TransparencyFactor", "double", material.transparencyFactor),
                 colour("SpecularColor", material.specular),
                 property("ShininessExponent", "double", material.shininess)})});
}

// The child comes first, then the parent; swapped, the link would turn the hierarchy round.
FbxOutRecord connection(const std::string& child, const std::string& parent) {
    return record("Connect", {std::string("OO"), child, parent});
}

FbxOutRecord header() {
    return record(
        "FBXHeaderExtension", {},
        {record("FBXHeaderVersion", {std::int32_t{1003}}), record("FBXVersion", {kFbxVersion}),
         record("Creator", {std::string("Ostavel fbx_writer")})});
}

// The first count is the sum of the two below it: 3 models and 2 materials give 5.
FbxOutRecord definitions(std::int32_t models, std::int32_t materials) {
    return record(
        "Definitions", {},
        {record("Version", {std::int32_t{100}}), record("Count", {models + materials}),
         record("ObjectType", {std::string("Model")}, {record("Count", {models})}),
         record("ObjectType", {std::string("Material")}, {record("Count", {materials})})});
}

}  // namespace

// Returns an empty text when the node can be written, else the reason. buildFbxSceneRecords does
// not call it, so a caller checks each node first. A mesh without polygons passes.
std::string meshDefect(const FbxNodeDesc& node) {
    if (node.kind != FbxNodeKind::Mesh) {
        return "";
    }
    const std::size_t points = node.vertices.size() / 3;
    if (node.vertices.size() % 3 != 0) {
        return "vertices are not x, y, z triples";
    }
    // With 4 control points there must be 12 numbers of normals and 8 of texture coordinates.
    if (node.normals.size() != 3 * points || node.uvs.size() != 2 * points) {
        return "normals and texture coordinates must be one per control point";
    }
    for (int stored : node.polygonVertexIndex) {
        // The last corner of a polygon is stored as -(index + 1), so that index 0 can be marked
        // too: the triangle 0, 1, 2 is stored as 0, 1, -3, and -3 gives back 2.
        const long long index = stored < 0 ? -(static_cast<long long>(stored) + 1) : stored;
        if (index >= static_cast<long long>(points)) {
            return "a polygon vertex index is outside the control points";
        }
    }
    if (!node.polygonVertexIndex.empty() && node.polygonVertexIndex.back() >= 0) {
        return "the last polygon is not closed by a negative index";
    }
    return "";
}

// Each node hangs directly below the scene, in the order given. Models and materials have separate
// name sets, as their prefixes already keep them apart.
FbxOutRecord buildFbxSceneRecords(const std::vector<FbxNodeDesc>& nodes) {
    UniqueNames modelNames({"Scene"});
    UniqueNames materialNames({});
    FbxOutRecord objects = record("Objects", {});
    FbxOutRecord connections = record("Connections", {});
    Children materialConnections;
    std::int32_t materialCount = 0;
    for (const FbxNodeDesc& node : nodes) {
        const std::string modelName = "Model::" + modelNames.claim(node.name);
        objects.children.push_back(modelRecord(node, modelName));
        connections.children.push_back(connection(modelName, "Model::Scene"));
        // The same condition under which meshRecords writes the material element, so that a mesh
        // refers to a material exactly when one is connected to it.
        if (node.kind == FbxNodeKind::Mesh && node.hasMaterial) {
            const std::string materialName = "Material::" + materialNames.claim(node.material.name);
            objects.children.push_back(materialRecord(node.material, materialName));
            materialConnections.push_back(connection(materialName, modelName));
            ++materialCount;
        }
    }
    // Held back until here so that the links of all models to the scene come before those of
    // materials to models.
    for (FbxOutRecord& link : materialConnections) {
        connections.children.push_back(std::move(link));
    }
    const auto modelCount = static_cast<std::int32_t>(nodes.size());
    return record("", {},
                  {header(), definitions(modelCount, materialCount), std::move(objects),
                   std::move(connections)});
}
