#include "platform/windows/Ini.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

namespace {

std::string_view trimBlanks(std::string_view text) {
    const auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

std::string_view dropQuotes(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

bool sameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// The value of key in the first section named section, if both exist.
std::optional<std::string> findValue(const char* fileName, std::string_view section,
                                     std::string_view key) {
    std::ifstream file(fileName, std::ios::binary);
    if (!file) return std::nullopt;

    bool inSection = false;
    bool sectionSeen = false;
    std::string line;
    while (std::getline(file, line)) {
        const std::string_view text = trimBlanks(line);
        if (text.empty() || text.front() == ';') continue;
        if (text.front() == '[') {
            if (inSection) return std::nullopt;  // only the first section of the name counts
            const auto close = text.find(']');
            const auto name = trimBlanks(text.substr(1, close == std::string_view::npos
                                                            ? std::string_view::npos
                                                            : close - 1));
            inSection = !sectionSeen && sameName(name, section);
            sectionSeen = sectionSeen || inSection;
            continue;
        }
        const auto equals = text.find('=');
        if (!inSection || equals == std::string_view::npos) continue;
        if (sameName(trimBlanks(text.substr(0, equals)), key)) {
            return std::string(dropQuotes(trimBlanks(text.substr(equals + 1))));
        }
    }
    return std::nullopt;
}

// Windows strips the default's trailing blanks only.
std::string withoutTrailingBlanks(const char* text) {
    std::string result = text ? text : "";
    while (!result.empty() && (result.back() == ' ' || result.back() == '\t')) result.pop_back();
    return result;
}

}  // namespace

DWORD GetPrivateProfileStringA(const char* section, const char* key, const char* defaultValue,
                               char* buffer, DWORD size, const char* fileName) {
    if (buffer == nullptr || size == 0) return 0;

    std::optional<std::string> value;
    if (section != nullptr && key != nullptr && fileName != nullptr) {
        value = findValue(fileName, section, key);
    }
    const std::string text = value ? *value : withoutTrailingBlanks(defaultValue);

    const DWORD copied = static_cast<DWORD>(std::min<std::size_t>(text.size(), size - 1));
    std::memcpy(buffer, text.data(), copied);
    buffer[copied] = '\0';
    return copied;
}
