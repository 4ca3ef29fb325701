// Reads the binary encoding of FBX (versions before 7500) into a record tree.
//
// The file is a 27-byte header (magic, 0x1A, byte order, version) followed by records:
// end offset, value count and value-list length (32-bit each), a name, the typed
// values, then nested records closed by a 13-byte null record. A byte-order byte of 1
// makes every number after it big-endian (array contents too). Scalars (Y, C, I, F, D,
// L) become numbers, texts and raw bytes (S, R) texts, arrays (f, d, l, i, b) number
// arrays, inflated with zlib when marked compressed. A text "name\0\1Class" (how
// exporters store object names) becomes "Class::name", as the ASCII encoding spells it.
// Every offset and length is checked against the bytes that hold it; a compressed
// array must inflate to exactly its count x element size, and all arrays of a file
// together may declare at most 32 Mi elements (256 MiB as doubles); version 7500 and
// later (64-bit offsets) is refused.
#pragma once

#include <string>
#include <string_view>

#include "platform/fbx_kit/FbxDocument.h"

// True when the bytes start with the binary encoding's magic.
bool isFbxBinary(std::string_view bytes);

// Fills the document; false with a reason when the bytes are no readable binary FBX.
bool readFbxBinary(std::string_view bytes, FbxDocument& document, std::string& error);
