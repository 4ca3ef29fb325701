// The ASCII encoding: "Name: values {children}", one record a line, tab-indented.
#include <charconv>
#include <cmath>

#include "tools/fbx_writer/FbxOutRecord.h"

namespace {

// Long number lists wrap after this many numbers, as FBX 6 files do.
constexpr std::size_t kNumbersPerLine = 16;

std::string formatNumber(double value) {
    if (std::isnan(value)) {
        return "1.#IND";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-1.#INF" : "1.#INF";
    }
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string formatNumber(std::int32_t value) {
    return std::to_string(value);
}

// Number 16, counted from 0, is the first on a new line: the comma stays at the end of the line
// before, and the new one is indented a tab deeper than the record.
template <class Number>
void appendList(const std::vector<Number>& numbers, const std::string& indent, std::string& out) {
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        if (i > 0) {
            out += (i % kNumbersPerLine == 0) ? ",\n" + indent + "\t" : ",";
        }
        out += formatNumber(numbers[i]);
    }
}

struct ValueAppender {
    const std::string& indent;
    std::string& out;

    void operator()(std::int32_t value) const { out += formatNumber(value); }
    void operator()(double value) const { out += formatNumber(value); }
    // Nothing is escaped, so a text must hold no quote or line break; UniqueNames::claim takes
    // them out of object names.
    void operator()(const std::string& text) const { out += "\"" + text + "\""; }
    void operator()(const std::vector<std::int32_t>& numbers) const {
        appendList(numbers, indent, out);
    }
    void operator()(const std::vector<double>& numbers) const { appendList(numbers, indent, out); }
};

void appendRecord(const FbxOutRecord& record, const std::string& indent, std::string& out) {
    out += indent + record.name + ": ";
    for (std::size_t i = 0; i < record.values.size(); ++i) {
        if (i > 0) {
            out += ", ";
        }
        std::visit(ValueAppender{indent, out}, record.values[i]);
    }
    // A record without values gets braces even when it has no children, since a bare "Name: "
    // would say nothing. The name's own trailing space then stands before the brace.
    if (record.children.empty() && !record.values.empty()) {
        out += "\n";
        return;
    }
    out += (record.values.empty() ? "{\n" : " {\n");
    for (const FbxOutRecord& child : record.children) {
        appendRecord(child, indent + "\t", out);
    }
    out += indent + "}\n";
}

}  // namespace

std::string encodeFbxAscii(const FbxOutRecord& root) {
    std::string out =
        "; FBX 6.1.0 project file\n"
        "; ----------------------------------------------------\n\n";
    for (const FbxOutRecord& record : root.children) {
        appendRecord(record, "", out);
        out += "\n";
    }
    return out;
}
