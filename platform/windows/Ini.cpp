/*
 * Answers a key lookup with the document's value or the trimmed default, and copies it into a
 * caller's buffer where one is given. GetPrivateProfileStringA reads the file and passes the
 * document to copyIniValue, which gets its text from iniValue, so the choice between value and
 * default is made in one place.
 */
#include "platform/windows/Ini.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace {

// Windows strips the default's trailing blanks only.
std::string withoutTrailingBlanks(const char* text) {
    std::string result = text ? text : "";
    while (!result.empty() && (result.back() == ' ' || result.back() == '\t')) result.pop_back();
    return result;
}

}  // namespace

DWORD GetPrivateProfileStringA(const char* section, const char* key, const char* defaultValue,
                               char* buffer, DWORD size, const char* fileName) {
    const IniDocument document =
        section != nullptr && key != nullptr ? IniDocument::read(fileName) : IniDocument();
    return copyIniValue(document, section, key, defaultValue, buffer, size);
}

std::string iniValue(const IniDocument& document, const char* section, const char* key,
                     const char* defaultValue) {
    std::optional<std::string_view> value;
    // A string_view must not be built from a null pointer, so null names skip the lookup.
    if (section != nullptr && key != nullptr)
        value = document.find(section, key);
    return value ? std::string(*value) : withoutTrailingBlanks(defaultValue);
}

DWORD copyIniValue(const IniDocument& document, const char* section, const char* key,
                   const char* defaultValue, char* buffer, DWORD size) {
    if (buffer == nullptr || size == 0)
        return 0;

    const std::string text = iniValue(document, section, key, defaultValue);
    // Size 0 has already returned, so size - 1 cannot wrap; with size 4, "hello" becomes "hel" and
    // 3 is returned.
    const DWORD copied = static_cast<DWORD>(std::min<std::size_t>(text.size(), size - 1));
    std::memcpy(buffer, text.data(), copied);
    buffer[copied] = '\0';
    return copied;
}
