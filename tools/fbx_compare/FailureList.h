// One kind of failure of a comparison that may concern many meshes or groups, such as
// "no mesh for OBJ group NAME": the first few are named, the rest only counted, so that
// a file of a million unmatched groups still gets a verdict of one short line.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

class FailureList {
public:
    // Each named item reads PREFIX NOUN NAME, the rest PREFIX COUNT more PLURAL.
    FailureList(std::string prefix, std::string noun, std::string plural)
        : prefix(std::move(prefix)), noun(std::move(noun)), plural(std::move(plural)) {}

    // nameOf() gives the item's name in printable form; it is asked only while items
    // are still named.
    template <typename NameOf>
    void add(NameOf nameOf) {
        if (named.size() < kNamedAtMost) {
            named.push_back(nameOf());
        } else {
            ++unnamed;
        }
    }

    // The clauses, each after "; ", or nothing when no item was added.
    std::string text() const;

private:
    static constexpr std::size_t kNamedAtMost = 5;

    std::string prefix;
    std::string noun;
    std::string plural;
    std::vector<std::string> named;
    std::size_t unnamed = 0;
};
