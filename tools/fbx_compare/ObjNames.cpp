/*
 * Appends, slices and cuts a list of names packed in one text, where each name starts at the end
 * before it and the last end equals the text's length.
 */
#include "tools/fbx_compare/ObjNames.h"

#include <stdexcept>

ObjNameList::ObjNameList(std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) {
        add(name);
    }
}

std::string_view ObjNameList::last() const {
    return *range(size() - 1, 1).begin();
}

ObjNames ObjNameList::range(std::size_t first, std::size_t count) const {
    // With "ab" and "c" the ends are 2 and 3, so range(1, 1) starts at 2.
    const std::uint32_t start = first > 0 ? ends[first - 1] : 0;
    // The 0 is never read: iterators compare by their place in ends alone.
    return ObjNames(ObjNames::Iterator(text.data(), start, ends.data() + first),
                    ObjNames::Iterator(text.data(), 0, ends.data() + first + count));
}

void ObjNameList::add(std::string_view name) {
    // Checked here, not only by the reader's bound on the file, so that no later bound can
    // wrap an offset.
    if (name.size() > kMostText - text.size() || ends.size() >= kMostNames) {
        throw std::length_error("the OBJ's names are more than 4 GiB of text or 2^32 - 1 names");
    }
    text += name;
    ends.push_back(static_cast<std::uint32_t>(text.size()));
}

void ObjNameList::keepFirst(std::size_t count) {
    ends.resize(count);
    // Ends are cut first, so that back() is the last kept name's.
    text.resize(count > 0 ? ends.back() : 0);
}
