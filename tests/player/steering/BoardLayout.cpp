/*
 * Reads a level description into the flat shapes the planner works on. Each value goes through
 * readDescriptionValue, which applies the game's text limit before the number is parsed, so the
 * planner sees the same rounded positions as the game. Floors stay rectangles, while walls and
 * pillars end up together in one list of footprints, boxes first.
 */
#include "tests/player/steering/BoardLayout.h"

#include <cstdlib>

#include "platform/windows/Ini.h"

namespace {

double readNumber(const std::string& file, const std::string& section, const char* key) {
    // A missing key comes back as "0" and so counts as zero; for a count, that means no entries.
    return std::strtod(readDescriptionValue(file, section, key).c_str(), nullptr);
}

int readCount(const std::string& file, const char* section) {
    return static_cast<int>(readNumber(file, section, "Anzahl"));
}

Point2 readPosition(const std::string& file, const std::string& section) {
    return {readNumber(file, section, "posX"), readNumber(file, section, "posZ")};
}

// The size values are used as half extents: a sizeX of 3 covers 6 units along x.
Rect readBox(const std::string& file, const std::string& section) {
    return {readPosition(file, section), readNumber(file, section, "sizeX"),
            readNumber(file, section, "sizeZ")};
}

}  // namespace

// The game reads every value of a level description into six bytes.
std::string readDescriptionValue(const std::string& file, const std::string& section,
                                 const char* key) {
    // Five characters and the terminating null: "-12.75" is read as "-12.7".
    char text[6];
    GetPrivateProfileStringA(section.c_str(), key, "0", text, sizeof(text), file.c_str());
    return text;
}

BoardLayout readBoardLayout(const std::string& mapInfoPath) {
    BoardLayout layout;
    const int floors = readCount(mapInfoPath, "Boeden");
    // The sections are numbered from 1, so the loop includes the count itself.
    for (int i = 1; i <= floors; ++i)
        layout.floors.push_back(readBox(mapInfoPath, "Boden" + std::to_string(i)));
    const int walls = readCount(mapInfoPath, "Mauern");
    for (int i = 1; i <= walls; ++i) {
        const Rect wall = readBox(mapInfoPath, "Mauer" + std::to_string(i));
        layout.walls.push_back(Footprint::box(wall.centre, wall.halfX, wall.halfZ));
    }
    const int pillars = readCount(mapInfoPath, "Cylinder");
    for (int i = 1; i <= pillars; ++i) {
        const std::string section = "Cylinder" + std::to_string(i);
        layout.walls.push_back(Footprint::disc(readPosition(mapInfoPath, section),
                                               readNumber(mapInfoPath, section, "radius")));
    }
    return layout;
}

Footprint artefactFootprint(Point2 position) {
    return Footprint::box(position, 1.0, 1.0);
}

Footprint exitFootprint(Point2 endPoint) {
    return Footprint::box(endPoint, 1.0, 1.0);
}

Footprint gateFootprint(Point2 endPoint, const std::string& levelName) {
    if (levelName == "level1")
        return Footprint::box(endPoint, 1.0, 1.0);
    return Footprint::disc(endPoint, 1.8);
}
