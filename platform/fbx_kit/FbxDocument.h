// The record tree of an FBX document, the same for both encodings.
//
// A record has a name, a list of values and a list of child records. A value is a
// number (every integer and floating type of the binary encoding becomes a double),
// a text, or a number array (the binary encoding's typed arrays). The ASCII encoding
// keeps every number of a list as a value of its own where the binary encoding mostly
// holds one array; numbers() reads both alike.
#pragma once

#include <cstddef>
#include <string>
#include <variant>
#include <vector>

using FbxValue = std::variant<double, std::string, std::vector<double>>;

struct FbxRecord {
    std::string name;
    std::vector<FbxValue> values;
    std::vector<FbxRecord> children;

    // The first child of that name, or nullptr.
    const FbxRecord* child(const std::string& childName) const;
    // Every child of that name, in file order.
    std::vector<const FbxRecord*> childrenNamed(const std::string& childName) const;
    // The text at values[index]; "" when there is none or the value is no text.
    std::string text(std::size_t index) const;
    // The numbers of values[from] onwards, arrays flattened, texts skipped.
    std::vector<double> numbers(std::size_t from = 0) const;
    // The numbers of the first child of that name (none when there is no such child).
    std::vector<double> childNumbers(const std::string& childName) const;
    // The first text of the first child of that name, or "".
    std::string childText(const std::string& childName) const;
};

// The value as an int index: false unless it is a whole number within int's range.
bool fbxIndex(double value, int& index);

struct FbxDocument {
    int binaryVersion = 0;  // the binary header's version; 0 for an ASCII document
    FbxRecord root;         // its children are the top-level records
};
