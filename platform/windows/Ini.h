// INI-file reading in the manner of GetPrivateProfileStringA.
//
// Contract (what the game relies on):
//  - the default is copied when the file, the section or the key is missing;
//    a null default counts as "";
//  - at most size - 1 characters are copied and the result is always terminated
//    (size 0 copies nothing); the return value is the number of characters copied;
//  - section and key names match without regard to ASCII letter case;
//  - blanks around names and values are dropped, and one pair of matching quotes
//    (" or ') around a value is dropped;
//  - the first section of a name is the one searched, and in it the first key wins;
//  - lines starting with ';' are comments; there are no inline comments, so
//    "a=1 ; x" gives "1 ; x", as on Windows.
// Differences from Windows: a null section or key (listing all names) is not
// supported and gives the default; the file is read anew on every call; what is not a
// regular file, or is larger than IniDocument::maxFileBytes, counts as missing.
// A reader that asks for many keys of one file reads it once into an IniDocument and
// asks it through copyIniValue, which follows the same rules, or through iniValue, which
// gives the value whole, however long it is (a value is never longer than its file).
#pragma once

#include <string>

#include "platform/windows/IniDocument.h"
#include "platform/windows/WinTypes.h"

DWORD GetPrivateProfileStringA(const char* section, const char* key, const char* defaultValue,
                               char* buffer, DWORD size, const char* fileName);

std::string iniValue(const IniDocument& document, const char* section, const char* key,
                     const char* defaultValue);

DWORD copyIniValue(const IniDocument& document, const char* section, const char* key,
                   const char* defaultValue, char* buffer, DWORD size);
