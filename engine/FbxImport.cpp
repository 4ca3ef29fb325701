/*
 * Reads an FBX scene through the kit and copies its meshes into flat vertex arrays, one group per
 * root child. loadFbx() opens the file and hands the scene to importRootChildren(), which
 * allocates the groups first. For each mesh, takeMeshArrays() checks the indices, loadMaterials()
 * sets the colours and fillGroup() writes the vertices. fillGroup() tests no index itself, so it
 * may only run on arrays that passed the check.
 */
#include "engine/FbxImport.h"

#include <array>
#include <iostream>

namespace {

// The arrays of one mesh that the import reads, each checked to cover every
// control-point index that a polygon vertex uses.
struct MeshArrays {
    // The pointers refer to the mesh's own data and are usable only while the kit's scene exists.
    int count = 0;
    const int* indices = nullptr;
    const KFbxVector4* points = nullptr;
    KFbxLayerElementArrayTemplate<KFbxVector2>* uvs = nullptr;
    KFbxLayerElementArrayTemplate<KFbxVector4>* normals = nullptr;
};

// Returns false at the first missing element or index out of range. A mesh without polygon
// vertices passes with count 0.
bool takeMeshArrays(KFbxMesh* mesh, MeshArrays& arrays) {
    KFbxLayer* layer0 = mesh->GetLayer(0);
    if (layer0 == nullptr || layer0->GetUVs() == nullptr || layer0->GetNormals() == nullptr) {
        return false;
    }
    arrays.count = mesh->GetPolygonVertexCount();
    arrays.indices = mesh->GetPolygonVertices();
    arrays.points = mesh->GetControlPoints();
    arrays.uvs = &layer0->GetUVs()->GetDirectArray();
    arrays.normals = &layer0->GetNormals()->GetDirectArray();
    for (int j = 0; j < arrays.count; ++j) {
        const int c = arrays.indices[j];
        if (c < 0 || c >= mesh->GetControlPointsCount() || c >= arrays.uvs->GetCount() ||
            c >= arrays.normals->GetCount()) {
            return false;
        }
    }
    return true;
}

// Drops w; vertex j = 2 fills elements 6, 7 and 8, so the target must already have its full size.
void storeTriple(const KFbxVector4& v, std::vector<float>& target, int j) {
    target[3 * j] = static_cast<float>(v[0]);
    target[3 * j + 1] = static_cast<float>(v[1]);
    target[3 * j + 2] = static_cast<float>(v[2]);
}

// Expands the indexed mesh: a control point used by several polygon vertices is written once for
// each. One triangle gives count 3, with 9 position, 9 normal and 6 texture values. Group i must
// have been allocated.
void fillGroup(int i, const AffineMatrix& global, const MeshArrays& arrays, Model& model) {
    const int count = arrays.count;
    std::vector<float>& positions = model.positions[i];
    std::vector<float>& normals = model.normals[i];
    std::vector<float>& texCoords = model.texCoords[i];
    positions.assign(3 * static_cast<std::size_t>(count), 0.0f);
    normals.assign(3 * static_cast<std::size_t>(count), 0.0f);
    texCoords.assign(2 * static_cast<std::size_t>(count), 0.0f);
    model.vertexCounts[i] = count;
    for (int j = 0; j < count; ++j) {
        const int c = arrays.indices[j];
        const KFbxVector4& point = arrays.points[c];
        const KFbxVector4& normal = arrays.normals->GetAt(c);
        const KFbxVector2& uv = arrays.uvs->GetAt(c);
        storeTriple(transformPoint(global, KFbxVector4(point[0], point[1], point[2], 1.0)),
                    positions, j);
        storeTriple(transformPoint(global, KFbxVector4(normal[0], normal[1], normal[2], 1.0)),
                    normals, j);
        texCoords[2 * j] = static_cast<float>(uv[0]);
        texCoords[2 * j + 1] = static_cast<float>(uv[1]);
    }
}

// A group has one set of colours, so only a material that applies to the whole mesh will do. The
// count test guarantees the entry that loadMaterials() takes at index 0.
bool qualifies(KFbxLayerElementMaterial* element) {
    return element != nullptr && element->GetReferenceMode() != KFbxLayerElement::eINDEX &&
           element->GetMappingMode() == KFbxLayerElement::eALL_SAME &&
           element->GetDirectArray().GetCount() > 0;
}

std::array<float, 3> colourOf(const KFbxProperty& property) {
    const KFbxDouble3 rgb = property.GetDouble3();
    return {static_cast<float>(rgb[0]), static_cast<float>(rgb[1]), static_cast<float>(rgb[2])};
}

void setColours(int i, KFbxSurfacePhong* phong, Model& model) {
    // Transparency is turned into opacity, so a factor of 0.25 gives alpha 0.75 for the ambient,
    // diffuse and specular colours.
    const auto alpha = static_cast<float>(1.0 - phong->TransparencyFactor.GetDouble());
    const auto shininess = static_cast<float>(phong->ShininessExponent.GetDouble());
    const auto [ar, ag, ab] = colourOf(phong->AmbientColor);
    model.setAmbient(i, ar, ag, ab, alpha);
    const auto [dr, dg, db] = colourOf(phong->DiffuseColor);
    model.setDiffuse(i, dr, dg, db, alpha);
    const auto [sr, sg, sb] = colourOf(phong->SpecularColor);
    model.setSpecular(i, sr, sg, sb, alpha, shininess);
    // The emission's fourth component carries the shininess; lighting ignores it.
    const auto [er, eg, eb] = colourOf(phong->EmissiveColor);
    model.setEmission(i, er, eg, eb, shininess);
}

}  // namespace

Model loadFbx(const std::string& path) {
    Model model;
    std::cout << "loading fbx-file: " << path << std::endl;
    KFbxSdkManager manager;
    KFbxImporter* importer = KFbxImporter::Create(&manager, "");
    KFbxScene* scene = KFbxScene::Create(&manager, "");
    // Import runs only if Initialize succeeded; when either fails, the model is returned before
    // allocate.
    if (!importer->Initialize(path.c_str()) || !importer->Import(scene)) {
        return model;
    }
    importRootChildren(scene, model);
    return model;
}

void importRootChildren(KFbxScene* scene, Model& model) {
    KFbxNode* root = scene->GetRootNode();
    const int n = root->GetChildCount();
    // Children that are not meshes get a group too, which keeps group numbers equal to child
    // numbers when the loop skips one.
    model.allocate(n);
    for (int i = 0; i < n; ++i) {
        KFbxNode* child = root->GetChild(i);
        const AffineMatrix global = getGlobalDefaultTransform(child);
        KFbxNodeAttribute* attribute = child->GetNodeAttribute();
        // A node may have no attribute, so null is tested before the type is asked for.
        if (attribute == nullptr || attribute->GetAttributeType() != KFbxNodeAttribute::eMESH) {
            continue;
        }
        KFbxMesh* mesh = child->GetMesh();
        MeshArrays arrays;
        // Checking before the materials are loaded means a refused mesh leaves its group's colours
        // untouched as well.
        if (!takeMeshArrays(mesh, arrays)) {
            continue;
        }
        loadMaterials(i, mesh, model);
        fillGroup(i, global, arrays, model);
    }
}

void loadMaterials(int i, KFbxMesh* mesh, Model& model) {
    for (int layer = 0; layer < mesh->GetLayerCount(); ++layer) {
        KFbxLayerElementMaterial* element = mesh->GetLayer(layer)->GetMaterials();
        if (qualifies(element)) {
            // Each qualifying layer overwrites the colours of the one before, so the last one
            // decides.
            setColours(i, element->GetDirectArray().GetAt(0), model);
        }
    }
}

AffineMatrix getGlobalDefaultTransform(KFbxNode* node) {
    return node->GetGlobalFromDefaultTake(0);
}

KFbxVector4 transformPoint(AffineMatrix m, KFbxVector4 v) {
    return transformRowVector(m, v);
}
