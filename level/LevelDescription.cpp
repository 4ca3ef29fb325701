// Reading the level description ("map.info") and the start-screen buttons
// ("./models/start.info") into the level and into static actors.
#include <iostream>

#include "level/DescriptionValues.h"
#include "level/Level.h"

namespace {

void toArray(const DescriptionPoint& point, float out[3]) {
    out[0] = point.x;
    out[1] = point.y;
    out[2] = point.z;
}

}  // namespace

// The floor array is rebuilt as a whole for each read: levels copied earlier keep the
// array they share, and it goes once nothing refers to it any more.
void Level::readFloors(const char* file) {
    const int count = readCount(file, "Boeden", "Anzahl");
    auto floors = std::make_shared<FloorPositions>();
    for (int i = 1; i <= count; ++i) {
        const BoxEntry floor = readBoxEntry(file, numberedSection("Boden", i));
        float position[3];
        toArray(floor.position, position);
        createBox(position, floor.size.x, floor.size.y, floor.size.z,
                  numberedSection("GroundPlane", i), 0);
        floors->push_back({position[0], position[1], position[2]});
    }
    floorPositions = floors;
}

void Level::readWalls(const char* file) {
    wallCount = readCount(file, "Mauern", "Anzahl");
    for (int i = 1; i <= wallCount; ++i) {
        const BoxEntry wall = readBoxEntry(file, numberedSection("Mauer", i));
        float position[3];
        toArray(wall.position, position);
        createNotifyBox(position, wall.size.x, wall.size.y, wall.size.z, 0,
                        numberedSection("Mauer", i), 1);
    }
}

void Level::readCylinders(const char* file) {
    const int count = readCount(file, "Cylinder", "Anzahl");
    std::cout << count << std::endl;
    for (int i = 1; i <= count; ++i) {
        const CylinderEntry cylinder = readCylinderEntry(file, numberedSection("Cylinder", i));
        std::cout << "radius: " << cylinder.radius << std::endl;
        std::cout << "height: " << cylinder.height << std::endl;
        float position[3];
        toArray(cylinder.position, position);
        createCapsule(position, cylinder.radius, cylinder.height, 0, numberedSection("Cylinder", i),
                      1);
    }
}

namespace {

void readArtefacts(const std::string& file, int& count, std::list<KFbxVector4>& artefacts) {
    const std::string countText = readDescriptionText(file, "Artefakte", "Anzahl");
    artefacts.clear();
    if (countText.empty()) {
        count = 0;
        return;
    }
    count = parseCount(countText);
    for (int i = 1; i <= count; ++i) {
        const std::string section = numberedSection("Artefakt", i);
        artefacts.emplace_back(readDecimal(file, section, "X"), readDecimal(file, section, "Y"),
                               readDecimal(file, section, "Z"), 0.0);
    }
}

}  // namespace

void Level::readLevelInfo(std::string file) {
    readWalls(file.c_str());
    readCylinders(file.c_str());
    backgroundPoint[0] = readInteger(file, "Hintergrund", "X");
    backgroundPoint[1] = readInteger(file, "Hintergrund", "Y");
    backgroundPoint[2] = readInteger(file, "Hintergrund", "Z");
    startPoint[0] = readInteger(file, "Startpunkt", "X");
    startPoint[2] = readInteger(file, "Startpunkt", "Z");
    endPoint[0] = readInteger(file, "Endpunkt", "X");
    endPoint[1] = readInteger(file, "Endpunkt", "Y");
    endPoint[2] = readInteger(file, "Endpunkt", "Z");
    lengthX = readInteger(file, "Allgemein", "LaengeX");
    lengthZ = readInteger(file, "Allgemein", "LaengeZ");
    readArtefacts(file, artefactCount, artefacts);
}

void Level::readStartButtons(std::string file) {
    playX = static_cast<float>(readInteger(file, "Allgemein", "PlayX"));
    playY = static_cast<float>(readInteger(file, "Allgemein", "PlayY"));
    optionX = static_cast<float>(readInteger(file, "Allgemein", "OptionX"));
    optionY = static_cast<float>(readInteger(file, "Allgemein", "OptionY"));
    exitX = static_cast<float>(readInteger(file, "Allgemein", "ExitX"));
    exitY = static_cast<float>(readInteger(file, "Allgemein", "ExitY"));
}
