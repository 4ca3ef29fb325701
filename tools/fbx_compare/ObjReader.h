// Reading the meshes of an OBJ file, as exporters write them, for comparing with an FBX
// scene.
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
// only v is used. A first pass counts the "v" lines, so that a corner naming a point
// past the last one is refused where it stands. Memory: a run of faces keeps each point
// number once, so faces cost memory for the points they use, not for every corner; the
// names of a "g" or "o" line are decoded straight into the one list of all names
// (ObjNames.h), about their size in the file, and taken off again when no face follows;
// the groups are kept as ObjGroups.h says. A text of 4 GiB or more is refused.
#pragma once

#include <string>
#include <string_view>

#include "tools/fbx_compare/ObjGroups.h"

// The groups of the OBJ text in order of their first face; false with a reason that
// starts with the line's number when a "v" line or a face corner is not of the form
// above, or a corner names no point, a point past the last one or counts back past the
// first point.
bool readObjGroups(std::string_view obj, ObjGroups& groups, std::string& error);
