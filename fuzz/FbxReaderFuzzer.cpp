// Fuzzes the FBX document reader and scene builder, and the import that walks the
// scene: any bytes must give a model or a failure, never a crash or a stray read.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/FbxImport.h"
#include "platform/fbx_kit/FbxDocumentReader.h"
#include "platform/fbx_kit/FbxSceneBuilder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    FbxDocument document;
    std::string error;
    KFbxScene scene("");
    if (readFbxDocument(bytes, document, error) && buildFbxScene(document, scene, error)) {
        Model model;
        importRootChildren(&scene, model);
    }
    return 0;
}
