/*
 * Lists a folder's files through the Windows find calls and looks up a model's texture names in
 * its parsed description.
 */
#include "level/TextureFolder.h"

#include "platform/windows/FileFind.h"
#include "platform/windows/Ini.h"

namespace {

constexpr DWORD textureNameBufferSize = 50;

bool isDirectory(const WIN32_FIND_DATAA& entry) {
    return (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

}  // namespace

// The listing yields the folder's own "." first; it is passed over unexamined.
std::vector<std::string> listTextureFiles(const std::string& dir) {
    std::vector<std::string> files;
    WIN32_FIND_DATAA entry;
    HANDLE listing = FindFirstFileA((dir + "*").c_str(), &entry);
    if (listing == INVALID_HANDLE_VALUE)
        return files;
    while (FindNextFileA(listing, &entry)) {
        if (!isDirectory(entry))
            files.emplace_back(entry.cFileName);
    }
    // The search handle is ours once the listing has opened, and the early return above has none
    // to close.
    FindClose(listing);
    return files;
}

std::string readTextureName(const IniDocument& info, int groupNumber) {
    char buffer[textureNameBufferSize];
    const std::string key = "Texturdatei" + std::to_string(groupNumber);
    // Group 2 asks for "Texturdatei2"; the empty default is what assignTextures takes as no
    // texture for the group.
    copyIniValue(info, "Texturierung", key.c_str(), "", buffer, textureNameBufferSize);
    return buffer;
}
