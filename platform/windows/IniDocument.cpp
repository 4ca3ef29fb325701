#include "platform/windows/IniDocument.h"

#include <algorithm>
#include <new>

#include "platform/files/RegularFile.h"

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

unsigned char lowered(char c) {
    const auto u = static_cast<unsigned char>(c);
    return u >= 'A' && u <= 'Z' ? static_cast<unsigned char>(u - 'A' + 'a') : u;
}

// Names in the order of their ASCII-lowered bytes.
int compareNames(std::string_view a, std::string_view b) {
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        if (lowered(a[i]) != lowered(b[i]))
            return lowered(a[i]) < lowered(b[i]) ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

// The line that starts at `begin`, without its line feed, and where the next one starts.
struct Line {
    std::string_view text;
    std::size_t next;
};

Line lineAt(std::string_view text, std::size_t begin) {
    const std::size_t end = std::min(text.find('\n', begin), text.size());
    return {text.substr(begin, end - begin), end + 1};
}

// The name of a "[name]" line (trimmed); an unclosed bracket names the rest of the line.
std::string_view headerName(std::string_view line) {
    const std::size_t close = line.find(']');
    return trimBlanks(line.substr(1, close == std::string_view::npos ? close : close - 1));
}

}  // namespace

IniDocument IniDocument::read(const char* fileName) {
    FileContents contents = readRegularFile(fileName, maxFileBytes);
    if (contents.status != FileStatus::ok)
        return IniDocument();
    try {
        return IniDocument(std::move(contents.bytes));
    } catch (const std::bad_alloc&) {
        return IniDocument();  // an index memory cannot hold: read as missing
    }
}

IniDocument::IniDocument(std::string text) : text_(std::move(text)) {
    const std::string_view all = text_;
    for (std::size_t at = 0; at < all.size();) {
        const Line line = lineAt(all, at);
        const std::string_view trimmed = trimBlanks(line.text);
        if (!trimmed.empty() && trimmed.front() == '[') {
            if (!sections_.empty())
                sections_.back().bodyEnd = at;
            const std::string_view name = headerName(trimmed);
            sections_.push_back({static_cast<std::size_t>(name.data() - all.data()), name.size(),
                                 std::min(line.next, all.size()), all.size()});
        }
        at = line.next;
    }
    // Only the first section of a name counts: a stable sort keeps it first among equals.
    const auto byName = [this](const Section& a, const Section& b) {
        return compareNames(nameOf(a), nameOf(b)) < 0;
    };
    std::stable_sort(sections_.begin(), sections_.end(), byName);
    const auto sameName = [this](const Section& a, const Section& b) {
        return compareNames(nameOf(a), nameOf(b)) == 0;
    };
    sections_.erase(std::unique(sections_.begin(), sections_.end(), sameName), sections_.end());
}

std::optional<std::string_view> IniDocument::find(std::string_view section,
                                                  std::string_view key) const {
    const auto found = std::lower_bound(
        sections_.begin(), sections_.end(), section,
        [this](const Section& s, std::string_view name) { return compareNames(nameOf(s), name) < 0; });
    if (found == sections_.end() || compareNames(nameOf(*found), section) != 0)
        return std::nullopt;
    const std::string_view body = part(found->bodyBegin, found->bodyEnd - found->bodyBegin);
    for (std::size_t at = 0; at < body.size();) {
        const Line line = lineAt(body, at);
        at = line.next;
        const std::string_view text = trimBlanks(line.text);
        const std::size_t equals = text.find('=');
        if (text.empty() || text.front() == ';' || equals == std::string_view::npos)
            continue;
        if (compareNames(trimBlanks(text.substr(0, equals)), key) == 0)
            return dropQuotes(trimBlanks(text.substr(equals + 1)));
    }
    return std::nullopt;
}

std::vector<std::string_view> IniDocument::sectionNames() const {
    std::vector<std::string_view> names;
    names.reserve(sections_.size());
    for (const Section& section : sections_)
        names.push_back(nameOf(section));
    return names;
}

std::string_view IniDocument::part(std::size_t begin, std::size_t length) const {
    return std::string_view(text_).substr(begin, length);
}

std::string_view IniDocument::nameOf(const Section& section) const {
    return part(section.nameBegin, section.nameLength);
}
