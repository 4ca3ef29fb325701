// Reading the level description ("map.info") and the start-screen buttons
// ("./models/start.info") into the level and into static actors. Each count of numbered
// sections is bounded by the sections the file holds (DescriptionValues.h), so the
// work follows the file, not the number it claims.
#include <iostream>

#include "level/DescriptionValues.h"
#include "level/Level.h"
#include "platform/windows/IniDocument.h"

namespace {

void toArray(const DescriptionPoint& point, float out[3]) {
    out[0] = point.x;
    out[1] = point.y;
    out[2] = point.z;
}

// Takes "Anzahl" from countSection and bounds it by the sections named prefix and a number. The
// result can be 0 or negative; the callers' loops start at 1 and then do not run.
int readNumberedCount(const IniDocument& description, const char* countSection,
                      const char* prefix) {
    return boundCount(readCount(description, countSection, "Anzahl"), description, prefix);
}

}  // namespace

void Level::readFloors(const char* file) {
    readFloors(IniDocument::read(file));
}

// The floor array is rebuilt as a whole for each read: levels copied earlier keep the
// array they share, and it goes once nothing refers to it any more.
void Level::readFloors(const IniDocument& description) {
    const int count = readNumberedCount(description, "Boeden", "Boden");
    auto floors = std::make_shared<FloorPositions>();
    for (int i = 1; i <= count; ++i) {
        const BoxEntry floor = readBoxEntry(description, numberedSection("Boden", i));
        float position[3];
        toArray(floor.position, position);
        // The first floor becomes "GroundPlane1", the actor whose pose Level::render applies to
        // the whole board, so this name and the one looked up there must stay the same.
        createBox(position, floor.size.x, floor.size.y, floor.size.z,
                  numberedSection("GroundPlane", i), 0);
        // Pushed in loop order, so the entry at index i - 1 belongs to the actor "GroundPlane" +
        // i.
        floors->push_back({position[0], position[1], position[2]});
    }
    // Assigned only after the loop, so the shared array is complete when the level takes it and is
    // const from then on.
    floorPositions = floors;
}

void Level::readWalls(const char* file) {
    readWalls(IniDocument::read(file));
}

void Level::readWalls(const IniDocument& description) {
    // The member keeps the bounded count, not the number written in the file, so it matches the
    // walls requested below whenever it is above 0.
    wallCount = readNumberedCount(description, "Mauern", "Mauer");
    for (int i = 1; i <= wallCount; ++i) {
        const BoxEntry wall = readBoxEntry(description, numberedSection("Mauer", i));
        float position[3];
        toArray(wall.position, position);
        // Walls keep their section name as actor name, "Mauer1" upward, and use group 1, where the
        // floors use group 0.
        createNotifyBox(position, wall.size.x, wall.size.y, wall.size.z, 0,
                        numberedSection("Mauer", i), 1);
    }
}

void Level::readCylinders(const char* file) {
    readCylinders(IniDocument::read(file));
}

void Level::readCylinders(const IniDocument& description) {
    // The same word names the count section and starts the numbered ones. The bare "Cylinder" has
    // no number after it, so it is not counted as a capsule.
    const int count = readNumberedCount(description, "Cylinder", "Cylinder");
    std::cout << count << std::endl;
    for (int i = 1; i <= count; ++i) {
        const CylinderEntry cylinder =
            readCylinderEntry(description, numberedSection("Cylinder", i));
        std::cout << "radius: " << cylinder.radius << std::endl;
        std::cout << "height: " << cylinder.height << std::endl;
        float position[3];
        toArray(cylinder.position, position);
        createCapsule(position, cylinder.radius, cylinder.height, 0, numberedSection("Cylinder", i),
                      1);
    }
}

namespace {

// Fills count and list together. For a count above 0 the list gets exactly that many entries, and
// a missing section still adds one at 0, 0, 0, which counts towards the artefactCount that keeps
// the gate drawn.
void readArtefacts(const IniDocument& description, int& count, std::list<KFbxVector4>& artefacts) {
    const std::string countText = readDescriptionText(description, "Artefakte", "Anzahl");
    // Cleared before the early return, so a repeated read never keeps artefacts from the previous
    // description.
    artefacts.clear();
    if (countText.empty()) {
        count = 0;
        return;
    }
    count = boundCount(parseCount(countText), description, "Artefakt");
    for (int i = 1; i <= count; ++i) {
        const std::string section = numberedSection("Artefakt", i);
        // Coordinates are decimals here, so "2.5" stays 2.5, unlike the whole-number points in
        // readLevelInfo.
        artefacts.emplace_back(readDecimal(description, section, "X"),
                               readDecimal(description, section, "Y"),
                               readDecimal(description, section, "Z"), 0.0);
    }
}

}  // namespace

void Level::readLevelInfo(std::string file) {
    readLevelInfo(IniDocument::read(file.c_str()));
}

// Requests the wall and cylinder actors first and then fills the level's points, lengths and
// artefacts. Floors are not part of it: they need their own readFloors call. Since each call
// requests the actors again, it is more than a refresh of the fields.
void Level::readLevelInfo(const IniDocument& description) {
    readWalls(description);
    readCylinders(description);
    // The points are read as integers from at most five characters: "2.5" gives 2 and "-12345"
    // gives -1234.
    backgroundPoint[0] = readInteger(description, "Hintergrund", "X");
    backgroundPoint[1] = readInteger(description, "Hintergrund", "Y");
    backgroundPoint[2] = readInteger(description, "Hintergrund", "Z");
    // Only X and Z come from the description; startPoint[1] keeps the value it had.
    startPoint[0] = readInteger(description, "Startpunkt", "X");
    startPoint[2] = readInteger(description, "Startpunkt", "Z");
    endPoint[0] = readInteger(description, "Endpunkt", "X");
    endPoint[1] = readInteger(description, "Endpunkt", "Y");
    endPoint[2] = readInteger(description, "Endpunkt", "Z");
    lengthX = readInteger(description, "Allgemein", "LaengeX");
    lengthZ = readInteger(description, "Allgemein", "LaengeZ");
    readArtefacts(description, artefactCount, artefacts);
}

void Level::readStartButtons(std::string file) {
    readStartButtons(IniDocument::read(file.c_str()));
}

// Sets the button coordinates and creates no actors, so it can be repeated freely. Values are
// whole numbers stored as float, and a missing key puts that coordinate at 0.
void Level::readStartButtons(const IniDocument& description) {
    playX = static_cast<float>(readInteger(description, "Allgemein", "PlayX"));
    playY = static_cast<float>(readInteger(description, "Allgemein", "PlayY"));
    optionX = static_cast<float>(readInteger(description, "Allgemein", "OptionX"));
    optionY = static_cast<float>(readInteger(description, "Allgemein", "OptionY"));
    exitX = static_cast<float>(readInteger(description, "Allgemein", "ExitX"));
    exitY = static_cast<float>(readInteger(description, "Allgemein", "ExitY"));
}
