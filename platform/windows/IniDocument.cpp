#include "platform/windows/IniDocument.h"

#include <algorithm>
#include <new>
#include <random>

#include "platform/files/RegularFile.h"

namespace {

std::string_view trimBlanks(std::string_view text) {
    const auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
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

bool sameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return lowered(x) == lowered(y);
           });
}

// FNV-1a over the ASCII-lowered bytes, so that names equal but for case hash alike,
// started from a seed of the process and mixed at the end: a file cannot be made of
// names that all fall on one slot and turn the index quadratic.
std::size_t hashName(std::string_view name) {
    static const std::uint64_t seed =
        (std::uint64_t{std::random_device{}()} << 32) ^ std::random_device{}();
    std::uint64_t hash = 14695981039346656037ull ^ seed;
    for (const char c : name)
        hash = (hash ^ lowered(c)) * 1099511628211ull;
    hash ^= hash >> 33;
    hash *= 0xff51afd7ed558ccdull;
    hash ^= hash >> 33;
    return static_cast<std::size_t>(hash);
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

// Every offset is within a text of at most maxFileBytes.
std::uint32_t offset(std::size_t at) {
    return static_cast<std::uint32_t>(at);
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
    if (text_.size() > maxFileBytes)
        text_.clear();
    const std::string_view all = text_;
    bool collecting = false;  // whether the section being read is in the index
    for (std::size_t at = 0; at < all.size();) {
        const Line line = lineAt(all, at);
        const std::string_view trimmed = trimBlanks(line.text);
        if (!trimmed.empty() && trimmed.front() == '[') {
            if (collecting)
                sections_.back().bodyEnd = offset(at);
            const std::string_view name = headerName(trimmed);
            // Only the first section of a name counts; later ones are passed over.
            if (2 * (sections_.size() + 1) > slots_.size())
                growSlots();
            const std::size_t slot = slotOf(name);
            collecting = slots_[slot] == 0;
            if (collecting) {
                sections_.push_back({offset(name.data() - all.data()), offset(name.size()),
                                     offset(std::min(line.next, all.size())), offset(all.size())});
                slots_[slot] = offset(sections_.size());
            }
        }
        at = line.next;
    }
}

std::optional<std::string_view> IniDocument::find(std::string_view section,
                                                  std::string_view key) const {
    if (slots_.empty())
        return std::nullopt;
    const std::uint32_t found = slots_[slotOf(section)];
    if (found == 0)
        return std::nullopt;
    const Section& indexed = sections_[found - 1];
    const std::string_view body = part(indexed.bodyBegin, indexed.bodyEnd - indexed.bodyBegin);
    for (std::size_t at = 0; at < body.size();) {
        const Line line = lineAt(body, at);
        at = line.next;
        const std::string_view text = trimBlanks(line.text);
        const std::size_t equals = text.find('=');
        if (text.empty() || text.front() == ';' || equals == std::string_view::npos)
            continue;
        if (sameName(trimBlanks(text.substr(0, equals)), key))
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

// Open addressing with linear probing; the table is kept at most half full.
std::size_t IniDocument::slotOf(std::string_view name) const {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t slot = hashName(name) & mask;; slot = (slot + 1) & mask) {
        if (slots_[slot] == 0 || sameName(nameOf(sections_[slots_[slot] - 1]), name))
            return slot;
    }
}

void IniDocument::growSlots() {
    slots_.assign(slots_.empty() ? 16 : 2 * slots_.size(), 0);
    for (std::size_t i = 0; i < sections_.size(); ++i)
        slots_[slotOf(nameOf(sections_[i]))] = offset(i + 1);
}

std::string_view IniDocument::part(std::size_t begin, std::size_t length) const {
    return std::string_view(text_).substr(begin, length);
}

std::string_view IniDocument::nameOf(const Section& section) const {
    return part(section.nameBegin, section.nameLength);
}
