// An INI file read once and looked up by the rules of GetPrivateProfileStringA (Ini.h).
//
// Contract: read() takes the file in one pass through the shared reader: a file that is
// missing, not a regular file, unreadable or larger than maxFileBytes gives a document
// without sections, so every lookup gives the caller's default, as for a missing file.
// The document indexes the first section of each name once, in a hash table; a lookup
// searches only the lines of that section, so a reader that asks for many keys costs what
// the file holds, not the number of keys times the file. Names match without regard to
// ASCII letter case; in a section the first key of a name wins; lines starting with ';'
// are comments; blanks around names and values and one pair of matching quotes around a
// value are dropped.
// Limits: the document keeps the file's text; its index costs a few words a section.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class IniDocument {
public:
    // 8 MiB: over two thousand times the game's largest description, and small enough
    // that no file within it makes a load slow or its index large.
    static constexpr std::uint64_t maxFileBytes = 8u << 20;

    static IniDocument read(const char* fileName);
    // A text above maxFileBytes gives a document without sections, as read() does.
    explicit IniDocument(std::string text = {});

    // The value of key in the first section named section, if both exist.
    std::optional<std::string_view> find(std::string_view section, std::string_view key) const;
    // The name of the first section of each name, as the file spells it, in file order.
    std::vector<std::string_view> sectionNames() const;

private:
    // Offsets into the text: 32 bits hold any text within the bound, and keep the index
    // of a file of nothing but header lines small.
    struct Section {
        std::uint32_t nameBegin;
        std::uint32_t nameLength;
        std::uint32_t bodyBegin;
        std::uint32_t bodyEnd;
    };

    std::size_t slotOf(std::string_view name) const;
    void growSlots();
    std::string_view part(std::size_t begin, std::size_t length) const;
    std::string_view nameOf(const Section& section) const;

    std::string text_;
    std::vector<Section> sections_;     // the first section of each name, in file order
    std::vector<std::uint32_t> slots_;  // hash table of section number + 1; 0 is empty
};
