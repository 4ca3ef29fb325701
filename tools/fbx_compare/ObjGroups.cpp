#include "tools/fbx_compare/ObjGroups.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <map>
#include <unordered_set>

#include "tools/fbx_compare/FbxAsciiEscapes.h"

namespace {

constexpr std::string_view kBlanks = " \t\r\v\f";

// The words of one line, one at a time: runs of characters other than blanks.
class Words {
public:
    explicit Words(std::string_view line) : rest(line) {}

    bool next(std::string_view& word) {
        const std::size_t start = rest.find_first_not_of(kBlanks);
        if (start == std::string_view::npos) {
            return false;
        }
        rest.remove_prefix(start);
        word = rest.substr(0, rest.find_first_of(kBlanks));
        rest.remove_prefix(word.size());
        return true;
    }

    // What is left of the line, without the blanks around it.
    std::string_view remainder() const {
        const std::size_t first = rest.find_first_not_of(kBlanks);
        return first == std::string_view::npos
                   ? std::string_view()
                   : rest.substr(first, rest.find_last_not_of(kBlanks) - first + 1);
    }

private:
    std::string_view rest;
};

// The whole word as a number in any of strtod's forms; whether it is finite is the
// caller's question.
bool isNumber(std::string_view word, double& value) {
    const std::string text(word);
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    return !text.empty() && end == text.c_str() + text.size();
}

bool isWholeNumber(std::string_view text) {
    if (!text.empty() && text.front() == '-') {
        text.remove_prefix(1);
    }
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// The v of a face corner "v", "v/vt", "v//vn" or "v/vt/vn", each a whole number; false
// for any other form.
bool cornerPoint(std::string_view corner, std::string_view& v) {
    const std::size_t slash = corner.find('/');
    v = corner.substr(0, slash);
    if (slash == std::string_view::npos) {
        return isWholeNumber(v);
    }
    const std::string_view rest = corner.substr(slash + 1);
    const std::size_t second = rest.find('/');
    if (second == std::string_view::npos) {
        return isWholeNumber(v) && isWholeNumber(rest);
    }
    return isWholeNumber(v) && (second == 0 || isWholeNumber(rest.substr(0, second))) &&
           isWholeNumber(rest.substr(second + 1));
}

std::string quotedCorner(std::string_view corner) {
    return "face corner \"" + printableText(corner) + "\"";
}

// A point number (from 0) where a group's faces first use it: a number past the last
// point is known only at the end, and is then told with its line and text.
struct FirstUse {
    long long number;
    std::size_t line;
    std::string_view corner;  // as written, in the text being read
};

struct PendingGroup {
    std::vector<std::string> names;
    std::vector<FirstUse> uses;           // each point number once, in order of first use
    std::unordered_set<long long> taken;  // the numbers of uses
};

class ObjGroupReader {
public:
    bool readLine(std::string_view line, std::size_t lineNumber, std::string& error) {
        Words words(line);
        std::string_view tag;
        if (!words.next(tag)) {
            return true;
        }
        if (tag == "v") {
            return readPoint(words, error);
        }
        if (tag == "f") {
            return readFace(words, lineNumber, error);
        }
        if (tag == "g") {
            startGroup(groupNames(words));
        } else if (tag == "o") {
            startGroup({decodeFbxAsciiEscapes(words.remainder())});
        }
        return true;
    }

    bool finish(std::vector<ObjGroup>& groups, std::string& error) const {
        const auto pointCount = static_cast<long long>(points.size());
        for (const PendingGroup& pending : pendingGroups) {
            if (pending.uses.empty()) {
                continue;
            }
            ObjGroup group{pending.names, {}};
            group.points.reserve(pending.uses.size());
            for (const FirstUse& use : pending.uses) {
                if (use.number >= pointCount) {
                    error = "line " + std::to_string(use.line) + ": " + quotedCorner(use.corner) +
                            " refers to point " + std::to_string(use.number + 1) + " of " +
                            std::to_string(pointCount);
                    return false;
                }
                group.points.push_back(points[use.number]);
            }
            groups.push_back(std::move(group));
        }
        return true;
    }

private:
    static std::vector<std::string> groupNames(Words& words) {
        std::vector<std::string> names;
        std::string_view name;
        while (words.next(name)) {
            names.push_back(decodeFbxAsciiEscapes(name));
        }
        if (names == std::vector<std::string>{"default"}) {
            names.clear();
        }
        return names;
    }

    bool readPoint(Words& words, std::string& error) {
        double xyz[3];
        for (double& coordinate : xyz) {
            std::string_view word;
            if (!words.next(word) || !isNumber(word, coordinate)) {
                error = "a \"v\" line without three numbers";
                return false;
            }
            if (!std::isfinite(coordinate)) {
                error =
                    "a \"v\" line's coordinate \"" + printableText(word) + "\" is no finite number";
                return false;
            }
        }
        points.push_back({xyz[0], xyz[1], xyz[2]});
        return true;
    }

    // Faces of a group seen before join its earlier ones.
    void startGroup(const std::vector<std::string>& names) {
        const auto found = groupByNames.find(names);
        if (found != groupByNames.end()) {
            current = found->second;
            return;
        }
        current = pendingGroups.size();
        groupByNames.emplace(names, current);
        pendingGroups.push_back({names, {}, {}});
    }

    bool readFace(Words& words, std::size_t lineNumber, std::string& error) {
        if (pendingGroups.empty()) {
            startGroup({});
        }
        std::string_view corner;
        while (words.next(corner)) {
            if (!readCorner(corner, lineNumber, error)) {
                return false;
            }
        }
        return true;
    }

    // A negative number counts back from the points read so far, so it is resolved now;
    // a positive one may name a point of a later "v" line.
    bool readCorner(std::string_view corner, std::size_t lineNumber, std::string& error) {
        std::string_view v;
        if (!cornerPoint(corner, v)) {
            error = quotedCorner(corner) + " is not v, v/vt, v//vn or v/vt/vn in whole numbers";
            return false;
        }
        long long number = 0;
        if (std::from_chars(v.data(), v.data() + v.size(), number).ec != std::errc() ||
            number == 0) {
            error = quotedCorner(corner) + " names no point";
            return false;
        }
        const auto read = static_cast<long long>(points.size());
        if (number < -read) {
            error = quotedCorner(corner) + " counts back past the first point (" +
                    std::to_string(read) + " read)";
            return false;
        }
        PendingGroup& group = pendingGroups[current];
        const long long index = number > 0 ? number - 1 : read + number;
        if (group.taken.insert(index).second) {
            group.uses.push_back({index, lineNumber, corner});
        }
        return true;
    }

    std::vector<ObjPoint> points;
    std::vector<PendingGroup> pendingGroups;
    std::map<std::vector<std::string>, std::size_t> groupByNames;
    std::size_t current = 0;
};

}  // namespace

bool readObjGroups(std::string_view obj, std::vector<ObjGroup>& groups, std::string& error) {
    ObjGroupReader reader;
    std::size_t lineNumber = 1;
    for (std::size_t start = 0; start < obj.size(); ++lineNumber) {
        const std::size_t end = std::min(obj.find('\n', start), obj.size());
        if (!reader.readLine(obj.substr(start, end - start), lineNumber, error)) {
            error = "line " + std::to_string(lineNumber) + ": " + error;
            return false;
        }
        start = end + 1;
    }
    return reader.finish(groups, error);
}
