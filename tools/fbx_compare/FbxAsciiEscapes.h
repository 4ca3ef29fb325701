// The exporters' escape of a character in a name, "FBXASCnnn" (nnn its code in three
// decimal digits), read in names of OBJ groups and written where fbx_compare prints a
// name or another text from the files it compares.
#pragma once

#include <string>
#include <string_view>

// The name with every "FBXASCnnn" (nnn a character code up to 255) replaced by its
// character.
std::string decodeFbxAsciiEscapes(std::string_view name);

// The text with every control character written as the escapes of its bytes: C0 (0x00 to
// 0x1f), DEL, and C1 both as a byte 0x80 to 0x9f outside UTF-8 and as UTF-8 (C2 80 to
// C2 9F), so that a name holding one is printed whole and can neither cut the line nor
// command the terminal. Other characters of UTF-8, and other bytes, are kept.
std::string printableText(std::string_view text);
