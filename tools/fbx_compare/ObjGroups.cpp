#include "tools/fbx_compare/ObjGroups.h"

#include <cstdlib>
#include <map>
#include <set>
#include <sstream>

namespace {

// A group's faces as point numbers (from 0); checked once every "v" line is read.
struct PendingGroup {
    std::vector<std::string> names;
    std::vector<long long> pointNumbers;
};

class ObjGroupReader {
public:
    bool readLine(const std::string& line, std::string& error) {
        std::istringstream words(line);
        std::string tag;
        words >> tag;
        if (tag == "v") {
            ObjPoint p{};
            if (!(words >> p.x >> p.y >> p.z)) {
                error = "a \"v\" line without three numbers";
                return false;
            }
            points.push_back(p);
        } else if (tag == "g") {
            startGroup(groupNames(words));
        } else if (tag == "o") {
            std::string name;
            std::getline(words >> std::ws, name);
            startGroup({decodeFbxAsciiEscapes(trimmed(name))});
        } else if (tag == "f") {
            return readFace(words, error);
        }
        return true;
    }

    bool finish(std::vector<ObjGroup>& groups, std::string& error) const {
        for (const PendingGroup& pending : pendingGroups) {
            if (pending.pointNumbers.empty()) {
                continue;
            }
            ObjGroup group{pending.names, {}};
            std::set<long long> taken;
            for (long long number : pending.pointNumbers) {
                if (number < 0 || number >= static_cast<long long>(points.size())) {
                    error = "a face refers to point " + std::to_string(number + 1) + " of " +
                            std::to_string(points.size());
                    return false;
                }
                if (taken.insert(number).second) {
                    group.points.push_back(points[number]);
                }
            }
            groups.push_back(std::move(group));
        }
        return true;
    }

private:
    static std::string trimmed(const std::string& text) {
        const std::size_t first = text.find_first_not_of(" \t\r");
        const std::size_t last = text.find_last_not_of(" \t\r");
        return first == std::string::npos ? "" : text.substr(first, last - first + 1);
    }

    static std::vector<std::string> groupNames(std::istream& words) {
        std::vector<std::string> names;
        std::string name;
        while (words >> name) {
            names.push_back(decodeFbxAsciiEscapes(name));
        }
        if (names == std::vector<std::string>{"default"}) {
            names.clear();
        }
        return names;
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
        pendingGroups.push_back({names, {}});
    }

    // Each corner is "v", "v/vt", "v//vn" or "v/vt/vn"; only v is read.
    bool readFace(std::istream& words, std::string& error) {
        if (pendingGroups.empty()) {
            startGroup({});
        }
        std::string corner;
        while (words >> corner) {
            char* end = nullptr;
            const long long number = std::strtoll(corner.c_str(), &end, 10);
            if (end == corner.c_str() || number == 0) {
                error = "a face corner \"" + corner + "\" names no point";
                return false;
            }
            const long long read = static_cast<long long>(points.size());
            pendingGroups[current].pointNumbers.push_back(number > 0 ? number - 1 : read + number);
        }
        return true;
    }

    std::vector<ObjPoint> points;
    std::vector<PendingGroup> pendingGroups;
    std::map<std::vector<std::string>, std::size_t> groupByNames;
    std::size_t current = 0;
};

}  // namespace

bool readObjGroups(std::istream& obj, std::vector<ObjGroup>& groups, std::string& error) {
    ObjGroupReader reader;
    std::string line;
    for (int lineNumber = 1; std::getline(obj, line); ++lineNumber) {
        if (!reader.readLine(line, error)) {
            error = "line " + std::to_string(lineNumber) + ": " + error;
            return false;
        }
    }
    return reader.finish(groups, error);
}

std::string decodeFbxAsciiEscapes(const std::string& name) {
    static const std::string kEscape = "FBXASC";
    std::string decoded;
    for (std::size_t at = 0; at < name.size();) {
        const std::string digits = name.compare(at, kEscape.size(), kEscape) == 0
                                       ? name.substr(at + kEscape.size(), 3)
                                       : "";
        const bool isEscape = digits.size() == 3 &&
                              digits.find_first_not_of("0123456789") == std::string::npos &&
                              std::stoi(digits) <= 255;
        if (isEscape) {
            decoded += static_cast<char>(std::stoi(digits));
            at += kEscape.size() + 3;
        } else {
            decoded += name[at++];
        }
    }
    return decoded;
}
