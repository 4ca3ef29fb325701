// What the texture library reads from disk: the files of a texture folder and the
// texture names of a model's ".info" file.
//
// Every entry of a folder that is not a directory counts as a texture file, whatever
// its name; "." and ".." are directories. A texture name is read from section
// "Texturierung", key "Texturdatei" + group number (from 1), into a 50-byte buffer, so
// at most its first 49 characters count; a missing file, section or key gives "".
#pragma once

#include <string>
#include <vector>

#include "platform/windows/IniDocument.h"

// The bare names of the folder's files, in listing order; none when the folder cannot
// be listed. dir ends in "/".
std::vector<std::string> listTextureFiles(const std::string& dir);

std::string readTextureName(const IniDocument& info, int groupNumber);
