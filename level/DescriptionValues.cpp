/*
 * Turns description entries into text, numbers and whole box or cylinder records. A read goes
 * through readDescriptionText, which cuts the value short, and then through one of the parsers,
 * which isolate the part that spells a number before strtol or strtod sees it. Counts of sections
 * take a further step through boundCount, which weighs them against the section names in the
 * description. Nothing is remembered between calls.
 */
#include "level/DescriptionValues.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string_view>

#include "platform/windows/Ini.h"

namespace {

// The descriptions were read into 6-byte buffers: five characters and the terminator.
constexpr DWORD valueBufferSize = 6;

// The cast to unsigned char matters: isspace is undefined for the negative values that bytes above
// 127 have where char is signed.
std::size_t skipBlanks(const std::string& text) {
    std::size_t at = 0;
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at])))
        ++at;
    return at;
}

// At most one sign is passed over, so "+-5" reaches the digit scan at '-' and counts as no number.
std::size_t skipSign(const std::string& text, std::size_t at) {
    return at < text.size() && (text[at] == '+' || text[at] == '-') ? at + 1 : at;
}

std::size_t skipDigits(const std::string& text, std::size_t at) {
    while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])))
        ++at;
    return at;
}

// The end of the longest prefix that reads as blanks, sign, digits, point, fraction and
// exponent; nothing else (no "inf", "nan" or hexadecimal) counts as a number.
std::size_t decimalPrefixEnd(const std::string& text) {
    const std::size_t start = skipSign(text, skipBlanks(text));
    std::size_t at = skipDigits(text, start);
    // Digits on either side of the point are enough: "5." and ".5" are numbers, a lone "." is not.
    bool hasDigits = at > start;
    if (at < text.size() && text[at] == '.') {
        const std::size_t fraction = at + 1;
        const std::size_t fractionEnd = skipDigits(text, fraction);
        hasDigits = hasDigits || fractionEnd > fraction;
        at = fractionEnd;
    }
    if (!hasDigits)
        return 0;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        // An exponent joins the prefix only if a digit follows it. In "2e+" the scan finds none,
        // so the end stays before the 'e' and the value is 2.
        const std::size_t exponent = skipSign(text, at + 1);
        const std::size_t exponentEnd = skipDigits(text, exponent);
        if (exponentEnd > exponent)
            at = exponentEnd;
    }
    return at;
}

}  // namespace

std::string readDescriptionText(const IniDocument& description, const std::string& section,
                                const std::string& key) {
    char buffer[valueBufferSize];
    copyIniValue(description, section.c_str(), key.c_str(), "0", buffer, valueBufferSize);
    return buffer;
}

std::string leadingIntegerText(const std::string& text) {
    const std::size_t blanks = skipBlanks(text);
    const std::size_t start = skipSign(text, blanks);
    const std::size_t end = skipDigits(text, start);
    // The sign is kept and the blanks are dropped: " -7x" has blanks 1, start 2 and end 3, which
    // gives "-7". A sign without digits gives the empty text.
    return end == start ? "" : text.substr(blanks, end - blanks);
}

int parseInteger(const std::string& text) {
    const std::string number = leadingIntegerText(text);
    // At most five characters reach here, so the value always fits.
    return number.empty() ? 0 : static_cast<int>(std::strtol(number.c_str(), nullptr, 10));
}

double parseDecimal(const std::string& text) {
    const std::size_t end = decimalPrefixEnd(text);
    if (end == 0)
        return 0;
    // Only the checked prefix is passed on, because strtod alone accepts more: it would read
    // "0x1F" as 31, while the prefix "0" gives 0.
    return std::strtod(text.substr(0, end).c_str(), nullptr);
}

// Five characters can spell a number beyond int ("9e99"); such a count saturates instead
// of overflowing the conversion.
int parseCount(const std::string& text) {
    const double value = std::trunc(parseDecimal(text));
    // The limits are compared as doubles, which hold them exactly, because casting a double
    // outside the range of int is undefined.
    if (value >= std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (value <= std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

int readInteger(const IniDocument& description, const std::string& section,
                const std::string& key) {
    return parseInteger(readDescriptionText(description, section, key));
}

double readDecimal(const IniDocument& description, const std::string& section,
                   const std::string& key) {
    return parseDecimal(readDescriptionText(description, section, key));
}

int readCount(const IniDocument& description, const std::string& section, const std::string& key) {
    return parseCount(readDescriptionText(description, section, key));
}

std::string numberedSection(const std::string& prefix, int number) {
    return prefix + std::to_string(number);
}

namespace {

bool sameLetters(char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) ==
           std::tolower(static_cast<unsigned char>(b));
}

// Whether name is prefix followed by a number from 1 to the largest int, written as
// numberedSection writes it: digits only, no leading zero.
bool isNumberedSection(std::string_view name, const std::string& prefix) {
    // The length test must come first: equal reads as many characters of name as prefix has, and
    // number.front() below needs at least one character after it.
    if (name.size() <= prefix.size() ||
        !std::equal(prefix.begin(), prefix.end(), name.begin(), sameLetters)) {
        return false;
    }
    const std::string_view number = name.substr(prefix.size());
    const std::string largest = std::to_string(std::numeric_limits<int>::max());
    const bool digitsOnly = std::all_of(number.begin(), number.end(), [](char c) {
        return std::isdigit(static_cast<unsigned char>(c)) != 0;
    });
    if (!digitsOnly || number.front() == '0' || number.size() > largest.size())
        return false;
    // Digit strings of equal length without leading zeros sort as their numbers do, so
    // "2147483648" is refused by comparing text, with no conversion that could overflow.
    return number.size() < largest.size() || number <= largest;
}

}  // namespace

// Counts matching names, not the highest number among them: "Boden1" and "Boden7" alone give 2.
int numberedSectionCount(const IniDocument& description, const std::string& prefix) {
    int count = 0;
    for (const std::string_view name : description.sectionNames()) {
        if (isNumberedSection(name, prefix))
            ++count;
    }
    return count;
}

// With 3 numbered sections present, a count of 1000 becomes 3 + 16 = 19, while a count of 5 stays
// 5.
int boundCount(int count, const IniDocument& description, const std::string& prefix) {
    if (count <= 0)
        return count;
    // A description of at most 8 MiB holds far fewer sections than would overflow here.
    return std::min(count, numberedSectionCount(description, prefix) + missingSectionAllowance);
}

namespace {

DescriptionPoint readPoint(const IniDocument& description, const std::string& section,
                           const char* xKey, const char* yKey, const char* zKey) {
    return {static_cast<float>(readDecimal(description, section, xKey)),
            static_cast<float>(readDecimal(description, section, yKey)),
            static_cast<float>(readDecimal(description, section, zKey))};
}

}  // namespace

// A section that is absent gives a box with size and position all 0, since each missing key reads
// as "0".
BoxEntry readBoxEntry(const IniDocument& description, const std::string& section) {
    return {readPoint(description, section, "sizeX", "sizeY", "sizeZ"),
            readPoint(description, section, "posX", "posY", "posZ")};
}

CylinderEntry readCylinderEntry(const IniDocument& description, const std::string& section) {
    return {static_cast<float>(readDecimal(description, section, "radius")),
            static_cast<float>(readDecimal(description, section, "height")),
            readPoint(description, section, "posX", "posY", "posZ")};
}
