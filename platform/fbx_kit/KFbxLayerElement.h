// The FBX kit's layer elements: per-mesh data with a mapping and a reference mode.
//
// Contract: the game reads the direct array of layer 0's normal element (KFbxVector4)
// and texture-coordinate element (KFbxVector2), and of every layer's material element
// (materials) together with its mapping and reference modes. The mode numbers are the
// kit's. How a material element's direct array is filled: FbxMeshBuilder.h. Index
// arrays are not kept. GetAt does not check its index, like the kit: callers check
// against GetCount.
#pragma once

#include <vector>

#include "platform/fbx_kit/KFbxSurfacePhong.h"
#include "platform/fbx_kit/KFbxVector2.h"
#include "platform/fbx_kit/KFbxVector4.h"

class KFbxLayerElement {
  public:
    enum EMappingMode {
        eNONE = 0,               // "NoMappingInformation"
        eBY_CONTROL_POINT = 1,   // "ByVertice"
        eBY_POLYGON_VERTEX = 2,  // "ByPolygonVertex"
        eBY_POLYGON = 3,         // "ByPolygon"
        eBY_EDGE = 4,            // "ByEdge"
        eALL_SAME = 5            // "AllSame"
    };
    enum EReferenceMode {
        eDIRECT = 0,          // "Direct"
        eINDEX = 1,           // "Index"
        eINDEX_TO_DIRECT = 2  // "IndexToDirect"
    };

    EMappingMode GetMappingMode() const { return mappingMode; }
    EReferenceMode GetReferenceMode() const { return referenceMode; }
    void SetMappingMode(EMappingMode mode) { mappingMode = mode; }
    void SetReferenceMode(EReferenceMode mode) { referenceMode = mode; }

  private:
    EMappingMode mappingMode = eNONE;
    EReferenceMode referenceMode = eDIRECT;
};

template <class T>
class KFbxLayerElementArrayTemplate {
  public:
    int GetCount() const { return static_cast<int>(items.size()); }
    const T& GetAt(int index) const { return items[index]; }
    void Add(const T& item) { items.push_back(item); }

  private:
    std::vector<T> items;
};

template <class T>
class KFbxLayerElementTemplate : public KFbxLayerElement {
  public:
    KFbxLayerElementArrayTemplate<T>& GetDirectArray() { return directArray; }

  private:
    KFbxLayerElementArrayTemplate<T> directArray;
};

class KFbxLayerElementNormal : public KFbxLayerElementTemplate<KFbxVector4> {};
class KFbxLayerElementUV : public KFbxLayerElementTemplate<KFbxVector2> {};
class KFbxLayerElementMaterial : public KFbxLayerElementTemplate<KFbxSurfacePhong*> {};
