/*
 * Reads a record's property block once into a map from name to numbers, which the typed getters
 * then query. A getter falls back to the caller's value when the stored list is too short, so
 * absent and malformed properties look alike to callers.
 */
#include "platform/fbx_kit/FbxProperties60.h"

namespace {

constexpr std::size_t kValueStart = 3;  // after name, type and flags

}  // namespace

FbxProperties60::FbxProperties60(const FbxRecord& owner) {
    const FbxRecord* block = owner.child("Properties60");
    if (block == nullptr) {
        return;
    }
    for (const FbxRecord* property : block->childrenNamed("Property")) {
        // emplace does not overwrite, so a repeated name keeps its first value.
        values.emplace(property->text(0), property->numbers(kValueStart));
    }
}

FbxTriple FbxProperties60::triple(const std::string& name, const FbxTriple& fallback) const {
    const auto found = values.find(name);
    if (found == values.end() || found->second.size() < 3) {
        return fallback;
    }
    const std::vector<double>& v = found->second;
    return {v[0], v[1], v[2]};
}

double FbxProperties60::number(const std::string& name, double fallback) const {
    const auto found = values.find(name);
    if (found == values.end() || found->second.empty()) {
        return fallback;
    }
    return found->second[0];
}
