// Directory listing in the manner of FindFirstFileA / FindNextFileA / FindClose.
//
// Contract: the pattern is a folder path followed by "*" (the only form the game
// uses; any text after the last '/' is ignored and every entry is listed). The
// listing yields "." first and ".." second, as Windows does on a real folder, then
// the folder's entries sorted by name so that runs are repeatable. Directories carry
// FILE_ATTRIBUTE_DIRECTORY, everything else FILE_ATTRIBUTE_NORMAL. A folder that
// cannot be listed gives INVALID_HANDLE_VALUE. Names longer than MAX_PATH - 1 are cut.
#pragma once

#include "platform/windows/WinTypes.h"

struct WIN32_FIND_DATAA {
    DWORD dwFileAttributes;
    char cFileName[MAX_PATH];
};

HANDLE FindFirstFileA(const char* pattern, WIN32_FIND_DATAA* data);
BOOL FindNextFileA(HANDLE listing, WIN32_FIND_DATAA* data);
BOOL FindClose(HANDLE listing);
