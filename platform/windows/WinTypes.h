// The few Windows types and constants that the game's code names.
//
// Contract: only the names the game uses exist here; they have the sizes the game
// relies on (DWORD is 32 bits unsigned, handles are opaque pointers). Nothing of
// the Windows headers is reproduced beyond that.
#pragma once

#include <cstdint>

using DWORD = std::uint32_t;
using UINT = unsigned int;
using BOOL = int;
using HANDLE = void*;
using HWND = void*;
using HDC = void*;

constexpr BOOL FALSE = 0;
constexpr BOOL TRUE = 1;

constexpr UINT MB_ICONERROR = 0x10;
constexpr DWORD FILE_ATTRIBUTE_DIRECTORY = 0x10;
constexpr DWORD FILE_ATTRIBUTE_NORMAL = 0x80;
constexpr DWORD MAX_PATH = 260;

inline HANDLE const INVALID_HANDLE_VALUE = reinterpret_cast<HANDLE>(~std::uintptr_t{0});
