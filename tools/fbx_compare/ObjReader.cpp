#include "tools/fbx_compare/ObjReader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "tools/fbx_compare/FbxAsciiEscapes.h"

namespace {

// Below it, every count of points, names, runs and corners, and the length of all names'
// text, fits 32 bits.
constexpr std::size_t kMaxObjText = std::size_t{1} << 32;

constexpr std::string_view kBlanks = " \t\r\v\f";

// Calls lineRead(line, number) for each line of the text, numbered from 1, until it
// gives false; whether every call gave true.
template <typename LineRead>
bool forEachLine(std::string_view text, LineRead lineRead) {
    std::size_t number = 1;
    for (std::size_t start = 0; start < text.size(); ++number) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        if (!lineRead(text.substr(start, end - start), number)) {
            return false;
        }
        start = end + 1;
    }
    return true;
}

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

// How many "v" lines the text holds, so that a face corner naming a later point can be
// checked where it stands.
std::size_t countPoints(std::string_view obj) {
    std::size_t count = 0;
    forEachLine(obj, [&count](std::string_view line, std::size_t) {
        Words words(line);
        std::string_view tag;
        count += words.next(tag) && tag == "v" ? 1 : 0;
        return true;
    });
    return count;
}

class ObjGroupReader {
public:
    explicit ObjGroupReader(std::size_t pointCount)
        : pointCount(static_cast<long long>(pointCount)), lastRunOf(pointCount, 0) {
        points.reserve(pointCount);
    }

    bool readLine(std::string_view line, std::string& error) {
        Words words(line);
        std::string_view tag;
        if (!words.next(tag)) {
            return true;
        }
        if (tag == "v") {
            return readPoint(words, error);
        }
        if (tag == "f") {
            return readFace(words, error);
        }
        if (tag == "g") {
            startRun();
            addGroupNames(words);
        } else if (tag == "o") {
            startRun();
            names.add(decodeFbxAsciiEscapes(words.remainder()));
        }
        return true;
    }

    ObjGroups finish() {
        lastRunOf = {};
        names.keepFirst(namesOfRuns);
        return ObjGroups(std::move(points), std::move(names), runs, uses);
    }

private:
    // "g default" names the unnamed group.
    void addGroupNames(Words& words) {
        std::string_view name;
        while (words.next(name)) {
            names.add(decodeFbxAsciiEscapes(name));
        }
        if (names.size() == namesOfRuns + 1 && names.last() == "default") {
            names.keepFirst(namesOfRuns);
        }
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

    // The run starts with its first face corner, so that a line without faces after it
    // costs nothing: the names it added after the runs' are dropped by the next line.
    void startRun() {
        names.keepFirst(namesOfRuns);
        runOpen = false;
    }

    void openRun() {
        runs.push_back({namesOfRuns, static_cast<std::uint32_t>(names.size() - namesOfRuns)});
        namesOfRuns = static_cast<std::uint32_t>(names.size());
        runOpen = true;
    }

    bool readFace(Words& words, std::string& error) {
        std::string_view corner;
        while (words.next(corner)) {
            if (!readCorner(corner, error)) {
                return false;
            }
        }
        return true;
    }

    // A negative number counts back from the points read so far; a positive one may
    // name a point of a later "v" line.
    bool readCorner(std::string_view corner, std::string& error) {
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
        if (number > pointCount) {
            error = quotedCorner(corner) + " refers to point " + std::to_string(number) + " of " +
                    std::to_string(pointCount);
            return false;
        }
        use(static_cast<std::uint32_t>(number > 0 ? number - 1 : read + number));
        return true;
    }

    // A point used again within its run is not kept again.
    void use(std::uint32_t point) {
        if (!runOpen) {
            openRun();
        }
        const auto run = static_cast<std::uint32_t>(runs.size() - 1);
        if (lastRunOf[point] != run + 1) {
            lastRunOf[point] = run + 1;
            uses.push_back({run, point});
        }
    }

    const long long pointCount;
    std::vector<ObjPoint> points;
    // Those of every run, one run after another, then those of the last "g" or "o" line
    // while it has no run.
    ObjNameList names;
    std::uint32_t namesOfRuns = 0;
    std::vector<ObjGroups::Run> runs;
    std::vector<ObjGroups::Use> uses;
    std::vector<std::uint32_t> lastRunOf;  // for each point, the last run using it, plus one
    bool runOpen = false;
};

}  // namespace

bool readObjGroups(std::string_view obj, ObjGroups& groups, std::string& error) {
    if (obj.size() >= kMaxObjText) {
        error = "4 GiB or longer";
        return false;
    }
    ObjGroupReader reader(countPoints(obj));
    const bool read = forEachLine(obj, [&](std::string_view line, std::size_t number) {
        if (reader.readLine(line, error)) {
            return true;
        }
        error = "line " + std::to_string(number) + ": " + error;
        return false;
    });
    if (read) {
        groups = reader.finish();
    }
    return read;
}
