/*
 * Turns the inline geometry of one model record into a mesh. buildFbxMesh reads control points and
 * polygon vertices first, then hands the record to buildLayers, which sizes the layer list and
 * lets one LayerBuilder fill it. The LayerBuilder indexes the model's element records by number
 * once, so that each layer entry is a map lookup followed by one of the build functions. Numbers
 * arrive as doubles, and those used as an index or a lookup key pass through fbxIndex first. Bad
 * or missing data is skipped or replaced by a marker; nothing here reports an error.
 */
#include "platform/fbx_kit/FbxMeshBuilder.h"

#include <map>
#include <string>

namespace {

using Elements = std::map<int, const FbxRecord*>;

// False both for an empty list and for a number that fbxIndex refuses; index is meaningful only
// when this returns true.
bool firstIndex(const std::vector<double>& numbers, int& index) {
    return !numbers.empty() && fbxIndex(numbers[0], index);
}

// Undoes the end-of-polygon marking: a stored 3 gives 3 and a stored -4 gives -(-4 + 1) = 3.
// Adding 1 before negating also keeps the lowest int in range. A number that fbxIndex refuses
// gives -1, which no valid entry can produce, so readers of the list must expect it.
int controlPointIndex(double stored) {
    int index = 0;
    if (!fbxIndex(stored, index)) {
        return -1;
    }
    return index < 0 ? -(index + 1) : index;
}

KFbxLayerElement::EMappingMode mappingMode(const std::string& name) {
    // Built on the first call and shared by later ones; a name missing from it, the empty one
    // included, ends as eNONE.
    static const std::map<std::string, KFbxLayerElement::EMappingMode> modes{
        {"ByVertice", KFbxLayerElement::eBY_CONTROL_POINT},
        {"ByPolygonVertex", KFbxLayerElement::eBY_POLYGON_VERTEX},
        {"ByPolygon", KFbxLayerElement::eBY_POLYGON},
        {"ByEdge", KFbxLayerElement::eBY_EDGE},
        {"AllSame", KFbxLayerElement::eALL_SAME},
    };
    const auto found = modes.find(name);
    return found == modes.end() ? KFbxLayerElement::eNONE : found->second;
}

KFbxLayerElement::EReferenceMode referenceMode(const std::string& name) {
    if (name == "Index") {
        return KFbxLayerElement::eINDEX;
    }
    if (name == "IndexToDirect") {
        return KFbxLayerElement::eINDEX_TO_DIRECT;
    }
    return KFbxLayerElement::eDIRECT;
}

template <class Element>
std::unique_ptr<Element> elementWithModes(const FbxRecord& record) {
    auto element = std::make_unique<Element>();
    element->SetMappingMode(mappingMode(record.childText("MappingInformationType")));
    element->SetReferenceMode(referenceMode(record.childText("ReferenceInformationType")));
    return element;
}

std::unique_ptr<KFbxLayerElementNormal> buildNormals(const FbxRecord& record) {
    auto element = elementWithModes<KFbxLayerElementNormal>(record);
    const std::vector<double> n = record.childNumbers("Normals");
    // The bound is written as i + 2 < size because size - 2 would wrap around for an empty list.
    // An incomplete triple at the end is left out: 7 numbers give 2 normals.
    for (std::size_t i = 0; i + 2 < n.size(); i += 3) {
        element->GetDirectArray().Add(KFbxVector4(n[i], n[i + 1], n[i + 2], 1.0));
    }
    return element;
}

std::unique_ptr<KFbxLayerElementUV> buildUVs(const FbxRecord& record) {
    auto element = elementWithModes<KFbxLayerElementUV>(record);
    const std::vector<double> uv = record.childNumbers("UV");
    for (std::size_t i = 0; i + 1 < uv.size(); i += 2) {
        element->GetDirectArray().Add(KFbxVector2(uv[i], uv[i + 1]));
    }
    return element;
}

std::unique_ptr<KFbxLayerElementMaterial> buildMaterials(
    const FbxRecord& record, const std::vector<KFbxSurfacePhong*>& nodeMaterials) {
    auto element = elementWithModes<KFbxLayerElementMaterial>(record);
    // Both eINDEX and eINDEX_TO_DIRECT take this way, and the record's own numbers stay unread.
    if (element->GetReferenceMode() != KFbxLayerElement::eDIRECT) {
        for (KFbxSurfacePhong* material : nodeMaterials) {
            element->GetDirectArray().Add(material);
        }
        return element;
    }
    // Direct data names the node's materials by their number.
    for (double stored : record.childNumbers("Materials")) {
        int index = 0;
        // The range test comes before the lookup, so with two materials the numbers 0, 5, 1 give
        // the first and second material and no null entry for 5.
        if (fbxIndex(stored, index) && index >= 0 &&
            index < static_cast<int>(nodeMaterials.size())) {
            element->GetDirectArray().Add(nodeMaterials[index]);
        }
    }
    return element;
}

// Keys are the records' own numbers, not their positions, so gaps and negative numbers are
// harmless here. emplace leaves an existing key alone, which is what makes the first record of a
// number win. The map points into the model record, which must outlive it.
Elements elementsByIndex(const FbxRecord& model, const std::string& kind) {
    Elements elements;
    for (const FbxRecord* record : model.childrenNamed(kind)) {
        int index = 0;
        if (firstIndex(record->numbers(), index)) {
            elements.emplace(index, record);
        }
    }
    return elements;
}

// Null when the entry has no usable TypedIndex or no element carries that number; fill then leaves
// that part of the layer unset.
const FbxRecord* findElement(const Elements& elements, const FbxRecord& entry) {
    int typedIndex = 0;
    if (!firstIndex(entry.childNumbers("TypedIndex"), typedIndex)) {
        return nullptr;
    }
    const auto found = elements.find(typedIndex);
    return found == elements.end() ? nullptr : found->second;
}

// Holds the three element maps of one model, so that several layers can share them without
// searching the record again. It borrows both the model record and the material list, and may
// therefore live no longer than either.
class LayerBuilder {
  public:
    LayerBuilder(const FbxRecord& model, const std::vector<KFbxSurfacePhong*>& nodeMaterials)
        : nodeMaterials(nodeMaterials),
          normals(elementsByIndex(model, "LayerElementNormal")),
          uvs(elementsByIndex(model, "LayerElementUV")),
          materials(elementsByIndex(model, "LayerElementMaterial")) {}

    // Entries are taken in file order, and a later entry of the same type replaces what an earlier
    // one set. Types other than the three tested are passed over.
    void fill(const FbxRecord& layerRecord, KFbxLayer& layer) const {
        for (const FbxRecord* entry : layerRecord.childrenNamed("LayerElement")) {
            const std::string type = entry->childText("Type");
            if (type == "LayerElementNormal") {
                if (const FbxRecord* record = findElement(normals, *entry)) {
                    layer.SetNormals(buildNormals(*record));
                }
            } else if (type == "LayerElementUV") {
                if (const FbxRecord* record = findElement(uvs, *entry)) {
                    layer.SetUVs(buildUVs(*record));
                }
            } else if (type == "LayerElementMaterial") {
                if (const FbxRecord* record = findElement(materials, *entry)) {
                    layer.SetMaterials(buildMaterials(*record, nodeMaterials));
                }
            }
        }
    }

  private:
    const std::vector<KFbxSurfacePhong*>& nodeMaterials;
    Elements normals;
    Elements uvs;
    Elements materials;
};

void buildLayers(const FbxRecord& model, const std::vector<KFbxSurfacePhong*>& nodeMaterials,
                 KFbxMesh& mesh) {
    const std::vector<const FbxRecord*> layerRecords = model.childrenNamed("Layer");
    // The size comes from the number of Layer records, before their numbers are looked at. Records
    // numbered 0 and 2 thus give two layers: 0 is filled, 2 is out of range and dropped, and layer
    // 1 stays empty.
    mesh.layers.resize(layerRecords.size());
    std::vector<bool> filled(layerRecords.size(), false);
    const LayerBuilder builder(model, nodeMaterials);
    for (const FbxRecord* record : layerRecords) {
        int index = 0;
        // The index must be proved in range before filled[index] is read, so the order of these
        // tests matters. The last one makes the first record of a repeated number count.
        if (!firstIndex(record->numbers(), index) || index < 0 || index >= mesh.GetLayerCount() ||
            filled[index]) {
            continue;
        }
        filled[index] = true;
        builder.fill(*record, mesh.layers[index]);
    }
}

}  // namespace

std::unique_ptr<KFbxMesh> buildFbxMesh(const FbxRecord& model,
                                       const std::vector<KFbxSurfacePhong*>& nodeMaterials) {
    auto mesh = std::make_unique<KFbxMesh>();
    const std::vector<double> vertices = model.childNumbers("Vertices");
    for (std::size_t i = 0; i + 2 < vertices.size(); i += 3) {
        mesh->controlPoints.emplace_back(vertices[i], vertices[i + 1], vertices[i + 2], 1.0);
    }
    // One entry is pushed per stored number, even a refused one, so positions still match data
    // given per polygon vertex. The sign is lost here: 0, 1, -3 becomes 0, 1, 2.
    for (double stored : model.childNumbers("PolygonVertexIndex")) {
        mesh->polygonVertices.push_back(controlPointIndex(stored));
    }
    buildLayers(model, nodeMaterials, *mesh);
    return mesh;
}
