#include "tools/fbx_compare/FbxAsciiEscapes.h"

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
    for (const char c : text) {
        const auto code = static_cast<unsigned char>(c);
        if (code < 0x20 || code == 0x7f) {
            char escape[16];
            std::snprintf(escape, sizeof escape, "FBXASC%03u", code);
            printable += escape;
        } else {
            printable += c;
        }
    }
    return printable;
}
