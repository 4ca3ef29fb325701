// fbx_compare FILE.fbx FILE.obj
//
// Reads the FBX file through the kit and puts every mesh's control points, at every
// depth of the hierarchy, under its node's global transform; reads the OBJ's groups
// (the "v" lines before a "g NAME" line belong to that group; "g default" names none)
// and compares each mesh with the group of its name (without "Model::"), point set
// against point set, both ways. Prints one line: meshes, vertices, the largest
// distance divided by the OBJ's bounding-box diagonal, and "ok" when that is within
// 1e-4 (exit 0) or why not (exit 1). A file the kit refuses prints its reason.
// Not run by the test suite: the reference files are not part of the project.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/fbx_kit/FbxKit.h"

namespace {

constexpr double kTolerance = 1e-4;

struct Point {
    double x, y, z;
};

using Groups = std::map<std::string, std::vector<Point>>;

// False when the file cannot be opened.
bool readObjGroups(const char* path, Groups& groups) {
    std::vector<Point> pending;
    std::ifstream file(path);
    if (!file) {
        return false;
    }
    std::string line;
    while (std::getline(file, line)) {
        std::istringstream words(line);
        std::string tag;
        words >> tag;
        if (tag == "v") {
            Point p{};
            words >> p.x >> p.y >> p.z;
            pending.push_back(p);
        } else if (tag == "g") {
            std::string name;
            words >> name;
            if (name != "default" && !pending.empty()) {
                groups[name] = pending;
                pending.clear();
            }
        }
    }
    return true;
}

std::string bareName(const std::string& name) {
    const std::size_t colons = name.find("::");
    return colons == std::string::npos ? name : name.substr(colons + 2);
}

// Every mesh node of the scene, at every depth, with its points in world space.
Groups worldMeshes(KFbxScene& scene) {
    Groups meshes;
    std::vector<KFbxNode*> open{scene.GetRootNode()};
    while (!open.empty()) {
        KFbxNode* node = open.back();
        open.pop_back();
        for (int i = 0; i < node->GetChildCount(); ++i) {
            open.push_back(node->GetChild(i));
        }
        KFbxMesh* mesh = node->GetMesh();
        if (mesh == nullptr) {
            continue;
        }
        const AffineMatrix global = node->GetGlobalFromDefaultTake();
        std::vector<Point>& points = meshes[bareName(node->GetName())];
        for (int c = 0; c < mesh->GetControlPointsCount(); ++c) {
            const KFbxVector4& v = mesh->GetControlPoints()[c];
            double world[3];
            for (int k = 0; k < 3; ++k) {
                world[k] =
                    v[0] * global(0, k) + v[1] * global(1, k) + v[2] * global(2, k) + global(3, k);
            }
            points.push_back({world[0], world[1], world[2]});
        }
    }
    return meshes;
}

double distance(const Point& a, const Point& b) {
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) +
                     (a.z - b.z) * (a.z - b.z));
}

// The largest distance from a point of one set to the nearest point of the other.
double oneWay(const std::vector<Point>& from, const std::vector<Point>& to) {
    double largest = 0.0;
    for (const Point& p : from) {
        double nearest = INFINITY;
        for (const Point& q : to) {
            nearest = std::min(nearest, distance(p, q));
        }
        largest = std::max(largest, nearest);
    }
    return largest;
}

double diagonal(const Groups& groups) {
    Point low{INFINITY, INFINITY, INFINITY};
    Point high{-INFINITY, -INFINITY, -INFINITY};
    for (const auto& entry : groups) {
        for (const Point& p : entry.second) {
            low = {std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z)};
            high = {std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z)};
        }
    }
    return distance(low, high);
}

int compare(const Groups& meshes, const Groups& expected) {
    double largest = 0.0;
    std::size_t vertices = 0;
    std::string missing;
    for (const auto& [name, points] : meshes) {
        vertices += points.size();
        const auto found = expected.find(name);
        if (found == expected.end()) {
            missing += " " + name;
            continue;
        }
        largest = std::max({largest, oneWay(points, found->second), oneWay(found->second, points)});
    }
    for (const auto& entry : expected) {
        if (meshes.count(entry.first) == 0) {
            missing += " " + entry.first;
        }
    }
    const double relative = largest / diagonal(expected);
    const bool ok = missing.empty() && relative <= kTolerance && !meshes.empty();
    std::printf("meshes %zu, vertices %zu, max deviation / size %.3g, %s%s\n", meshes.size(),
                vertices, relative, ok ? "ok" : "FAIL",
                missing.empty() ? "" : (": unmatched" + missing).c_str());
    return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: fbx_compare FILE.fbx FILE.obj\n");
        return 2;
    }
    KFbxSdkManager manager;
    KFbxImporter* importer = KFbxImporter::Create(&manager, "");
    KFbxScene* scene = KFbxScene::Create(&manager, "");
    if (!importer->Initialize(argv[1]) || !importer->Import(scene)) {
        std::printf("refused: %s\n", importer->GetLastErrorString());
        return 1;
    }
    Groups expected;
    if (!readObjGroups(argv[2], expected)) {
        std::printf("read, but no OBJ to compare with: %s\n", argv[2]);
        return 1;
    }
    return compare(worldMeshes(*scene), expected);
}
