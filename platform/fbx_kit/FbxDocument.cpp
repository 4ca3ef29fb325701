/*
 * Looks up records and values in the tree by linear search. The lookups turn a missing child or a
 * value of another type into an empty result, so callers can chain them without checks, but cannot
 * tell "missing" from "empty". Returned record pointers point into children and end with any
 * change that moves its elements.
 */
#include "platform/fbx_kit/FbxDocument.h"

#include <climits>
#include <cmath>

const FbxRecord* FbxRecord::child(const std::string& childName) const {
    for (const FbxRecord& record : children) {
        if (record.name == childName) {
            return &record;
        }
    }
    return nullptr;
}

std::vector<const FbxRecord*> FbxRecord::childrenNamed(const std::string& childName) const {
    std::vector<const FbxRecord*> found;
    for (const FbxRecord& record : children) {
        if (record.name == childName) {
            found.push_back(&record);
        }
    }
    return found;
}

std::string FbxRecord::text(std::size_t index) const {
    if (index >= values.size()) {
        return "";
    }
    const std::string* found = std::get_if<std::string>(&values[index]);
    return found ? *found : "";
}

std::vector<double> FbxRecord::numbers(std::size_t from) const {
    std::vector<double> result;
    for (std::size_t i = from; i < values.size(); ++i) {
        if (const double* number = std::get_if<double>(&values[i])) {
            result.push_back(*number);
        } else if (const auto* array = std::get_if<std::vector<double>>(&values[i])) {
            result.insert(result.end(), array->begin(), array->end());
        }
    }
    return result;
}

std::vector<double> FbxRecord::childNumbers(const std::string& childName) const {
    const FbxRecord* found = child(childName);
    return found ? found->numbers() : std::vector<double>{};
}

std::string FbxRecord::childText(const std::string& childName) const {
    const FbxRecord* found = child(childName);
    return found ? found->text(0) : "";
}

bool fbxIndex(double value, int& index) {
    // Written as a negated range test so that NaN, for which both comparisons are false, is
    // refused. The range comes before the cast because converting an out-of-range double is
    // undefined. 2.5 fails as its floor is 2; index is then left untouched.
    if (!(value >= INT_MIN && value <= INT_MAX) || std::floor(value) != value) {
        return false;
    }
    index = static_cast<int>(value);
    return true;
}
