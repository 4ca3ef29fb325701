// The exporters' escape of a character in a name, "FBXASCnnn" (nnn its code in three
// decimal digits), read in names of OBJ groups and written where fbx_compare prints a
// name or another text from the files it compares.
#pragma once

#include <string>
#include <string_view>

// The name with every "FBXASCnnn" (nnn a character code up to 255) replaced by its
// character.
std::string decodeFbxAsciiEscapes(std::string_view name);

// The text with every byte that cannot be printed (0x00 to 0x1f, 0x7f) written as its
// escape, so that a name holding one is printed whole and cannot cut or break the line.
std::string printableText(std::string_view text);
