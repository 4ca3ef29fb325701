// What a kit node is: a mesh, a camera, a light or a plain (null) node.
//
// Contract: the game only asks whether the type is a mesh, by the kit's code 4; the
// other codes are ours. A node of a kind we do not model has no attribute at all.
#pragma once

class KFbxNodeAttribute {
  public:
    enum EAttributeType { eUNIDENTIFIED = 0, eNULL = 1, eMESH = 4, eCAMERA = 5, eLIGHT = 6 };

    explicit KFbxNodeAttribute(EAttributeType type) : type(type) {}
    virtual ~KFbxNodeAttribute() = default;

    EAttributeType GetAttributeType() const { return type; }

  private:
    EAttributeType type;
};
