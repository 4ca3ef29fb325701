/*
 * Hands bytes that start with the binary magic to the binary reader, all others to the ASCII
 * reader.
 */
#include "platform/fbx_kit/FbxDocumentReader.h"

#include "platform/fbx_kit/FbxAsciiReader.h"
#include "platform/fbx_kit/FbxBinaryReader.h"

bool readFbxDocument(std::string_view bytes, FbxDocument& document, std::string& error) {
    if (isFbxBinary(bytes)) {
        return readFbxBinary(bytes, document, error);
    }
    // Set here because the ASCII reader receives only the root.
    document.binaryVersion = 0;
    return readFbxAscii(bytes, document.root, error);
}
