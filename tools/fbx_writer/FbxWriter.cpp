/*
 * Checks all nodes, then builds and encodes the record tree in memory, and only then opens the
 * target, so a defective mesh or failed encoding leaves an existing file untouched.
 */
#include "tools/fbx_writer/FbxWriter.h"

#include <fstream>
#include <stdexcept>

#include "tools/fbx_writer/FbxOutRecord.h"
#include "tools/fbx_writer/FbxSceneRecords.h"

namespace {

constexpr int kFbxVersion = 6100;

std::string encode(const FbxOutRecord& root, FbxEncoding encoding) {
    switch (encoding) {
        case FbxEncoding::Ascii:
            return encodeFbxAscii(root);
        case FbxEncoding::Binary:
            return encodeFbxBinary(root, kFbxVersion, false);
        // BinaryCompressed lands here, differing from Binary only in the last argument.
        default:
            return encodeFbxBinary(root, kFbxVersion, true);
    }
}

}  // namespace

bool writeFbx(const std::string& path, const std::vector<FbxNodeDesc>& nodes,
              FbxEncoding encoding) {
    for (const FbxNodeDesc& node : nodes) {
        if (!meshDefect(node).empty()) {
            return false;
        }
    }
    std::string bytes;
    try {
        bytes = encode(buildFbxSceneRecords(nodes), encoding);
    } catch (const std::runtime_error&) {
        return false;
    }
    // Binary mode stops newline translation from altering the encoded bytes.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes buffered data, so a late write error still shows in the state returned
    // below.
    file.close();
    return static_cast<bool>(file);
}
