#include "tools/fbx_compare/FbxAsciiEscapes.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr std::string_view kEscape = "FBXASC";

// The character code of an escape at the start of text, or -1.
int escapedCode(std::string_view text) {
    if (text.substr(0, kEscape.size()) != kEscape) {
        return -1;
    }
    const std::string_view digits = text.substr(kEscape.size(), 3);
    if (digits.size() != 3 || digits.find_first_not_of("0123456789") != std::string_view::npos) {
        return -1;
    }
    const int code = (digits[0] - '0') * 100 + (digits[1] - '0') * 10 + (digits[2] - '0');
    return code <= 255 ? code : -1;
}

// The length of the well-formed UTF-8 sequence at the start of text, or 0.
std::size_t utf8Length(std::string_view text) {
    const auto byte = [text](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    const unsigned char lead = byte(0);
    const std::size_t length = lead >= 0xc2 && lead <= 0xdf   ? 2
                               : lead >= 0xe0 && lead <= 0xef ? 3
                               : lead >= 0xf0 && lead <= 0xf4 ? 4
                                                              : 0;
    // The second byte's range rules out overlong forms, surrogates and codes past U+10FFFF.
    const unsigned char low = lead == 0xe0 ? 0xa0 : lead == 0xf0 ? 0x90 : 0x80;
    const unsigned char high = lead == 0xed ? 0x9f : lead == 0xf4 ? 0x8f : 0xbf;
    if (length == 0 || text.size() < length || byte(1) < low || byte(1) > high) {
        return 0;
    }
    for (std::size_t at = 2; at < length; ++at) {
        if (byte(at) < 0x80 || byte(at) > 0xbf) {
            return 0;
        }
    }
    return length;
}

// Whether a character (a UTF-8 sequence, or one byte outside any) is a control: C0, DEL
// or C1, which a terminal takes as a command both as a byte and in UTF-8 (C2 80 to C2 9F).
bool isControl(std::string_view character) {
    const auto first = static_cast<unsigned char>(character[0]);
    if (character.size() == 1) {
        return first < 0x20 || (first >= 0x7f && first <= 0x9f);
    }
    return first == 0xc2 && static_cast<unsigned char>(character[1]) <= 0x9f;
}

}  // namespace

std::string decodeFbxAsciiEscapes(std::string_view name) {
    std::string decoded;
    for (std::size_t at = 0; at < name.size();) {
        const int code = escapedCode(name.substr(at));
        if (code >= 0) {
            decoded += static_cast<char>(code);
            at += kEscape.size() + 3;
        } else {
            decoded += name[at++];
        }
    }
    return decoded;
}

std::string printableText(std::string_view text) {
    std::string printable;
    for (std::size_t at = 0; at < text.size();) {
        const std::string_view character =
            text.substr(at, std::max<std::size_t>(utf8Length(text.substr(at)), 1));
        if (isControl(character)) {
            for (const char c : character) {
                char escape[16];
                std::snprintf(escape, sizeof escape, "FBXASC%03u", static_cast<unsigned char>(c));
                printable += escape;
            }
        } else {
            printable += character;
        }
        at += character.size();
    }
    return printable;
}
