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
//
// Read strictly, since a lenient reading could call a broken file ok: a "v" line starts
// with three finite numbers (more may follow: w, or the colours some exporters write),
// and a face corner is "v", "v/vt", "v//vn" or "v/vt/vn", each a whole number, of which
// only v is used. A group keeps each of its point numbers once, so the faces cost
// memory for the points they use, not for every corner.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct ObjPoint {
    double x, y, z;
};

struct ObjGroup {
    std::vector<std::string> names;  // empty for the unnamed group
    std::vector<ObjPoint> points;
};

// The groups of the OBJ text in order of their first face; false with a reason that
// starts with the line's number when a "v" line or a face corner is not of the form
// above, a corner names no point, or counts back past the first point, or when a face
// refers to a point past the last one (known only once every "v" line is read).
bool readObjGroups(std::string_view obj, std::vector<ObjGroup>& groups, std::string& error);
