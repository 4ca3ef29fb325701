// The names of OBJ groups, kept in one buffer rather than a string each.
//
// An ObjNameList holds all names one after another: their text (decoded from escapes,
// so it cannot point into the file) in one buffer, and for each name where it ends, in
// 4 bytes. A name costs its text and those 4 bytes, not a string of its own (32 bytes
// and a block on the heap), so that a "g" line of millions of one-letter names takes a
// few times its size. Names are added and dropped at the end only. An ObjNames is a range
// of them, read as string_views into the list: valid while the list is neither changed
// nor gone. At most 4 GiB - 1 of text and 2^32 - 1 names, as an OBJ text below 4 GiB
// holds; a name beyond them is refused.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

// Consecutive names of an ObjNameList.
class ObjNames {
public:
    class Iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = std::string_view;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = std::string_view;

        Iterator(const char* names, std::uint32_t nameStart, const std::uint32_t* nameEnd)
            : text(names), start(nameStart), end(nameEnd) {}

        std::string_view operator*() const { return {text + start, *end - start}; }
        Iterator& operator++() {
            start = *end++;
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const Iterator& other) const { return end == other.end; }
        bool operator!=(const Iterator& other) const { return end != other.end; }

    private:
        const char* text;
        std::uint32_t start;       // of the name in text
        const std::uint32_t* end;  // of the name in text, the next one's start
    };

    ObjNames(Iterator begin, Iterator end) : first(begin), last(end) {}
    Iterator begin() const { return first; }
    Iterator end() const { return last; }
    bool empty() const { return first == last; }

private:
    Iterator first;
    Iterator last;
};

class ObjNameList {
public:
    ObjNameList() = default;
    ObjNameList(std::initializer_list<std::string_view> names);

    std::size_t size() const { return ends.size(); }
    std::string_view last() const;  // of a list that is not empty
    ObjNames range(std::size_t first, std::size_t count) const;

    // Throws std::length_error where the text or the count would outgrow 4-byte offsets.
    void add(std::string_view name);
    // Drops the names after the first count.
    void keepFirst(std::size_t count);

private:
    static constexpr std::size_t kMostText = UINT32_MAX;
    static constexpr std::size_t kMostNames = UINT32_MAX;

    std::string text;
    std::vector<std::uint32_t> ends;
};
