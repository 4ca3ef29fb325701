// The meshes of an OBJ file, as exporters write them, for comparing with an FBX scene.
//
// "v" lines are global: a face refers to them by number (from 1, or counted back from
// the last one read when negative), wherever they stand. "g NAMES" (one or more names;
// Maya writes a node and then its ancestors) and "o NAME" start the group that the
// following faces belong to; "g default" and faces before any such line belong to the
// unnamed group. A group's points are those its faces use, each once, in the order of
// first use; a group whose faces use no point is left out. "FBXASCnnn" in a name is the
// character of code nnn, as exporters escape spaces and other characters. Lines of
// other kinds ("vn", "vt", "s", "usemtl", comments) are skipped.
#pragma once

#include <istream>
#include <string>
#include <vector>

struct ObjPoint {
    double x, y, z;
};

struct ObjGroup {
    std::vector<std::string> names;  // empty for the unnamed group
    std::vector<ObjPoint> points;
};

// The groups in order of their first face; false with a reason when a "v" line has no
// three numbers or a face corner names no point (both with the line's number), or when
// a face refers to a point that is not there (known only once every "v" line is read).
bool readObjGroups(std::istream& obj, std::vector<ObjGroup>& groups, std::string& error);

// The name with every "FBXASCnnn" (nnn a character code up to 255) replaced by its
// character.
std::string decodeFbxAsciiEscapes(const std::string& name);
