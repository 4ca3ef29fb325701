/*
 * Reads a level's INI file into a LevelLayout. Each kind of object has a section with its count
 * under \"Anzahl\" and then one section per object, numbered from 1, such as \"Boeden\" with
 * \"Boden1\", \"Boden2\". All values pass through the two small readers, so the text limit applies
 * to counts and coordinates alike.
 */
#include "tools/datagen/LevelLayout.h"

#include <cstdlib>

#include "platform/windows/Ini.h"

namespace {

// The game reads every level value into a 6-byte buffer: at most five characters count.
double readDecimal(const std::string& file, const std::string& section, const char* key) {
    // Five characters and the terminator: \"-12.345\" is cut to \"-12.3\" and read as -12.3.
    // Enlarging the buffer would make the layout differ from the game's.
    char buffer[6];
    GetPrivateProfileStringA(section.c_str(), key, "0", buffer, sizeof buffer, file.c_str());
    return std::strtod(buffer, nullptr);
}

// strtol stops at the decimal point, so \"2.75\" gives 2. The result is a double only to fit into
// a Vec3.
double readInteger(const std::string& file, const std::string& section, const char* key) {
    char buffer[6];
    GetPrivateProfileStringA(section.c_str(), key, "0", buffer, sizeof buffer, file.c_str());
    return std::strtol(buffer, nullptr, 10);
}

// A missing count reads as 0, which leaves the list empty.
int readCount(const std::string& file, const char* section) {
    return static_cast<int>(readDecimal(file, section, "Anzahl"));
}

Vec3 readPosition(const std::string& file, const std::string& section, const char* x, const char* y,
                  const char* z) {
    return {readDecimal(file, section, x), readDecimal(file, section, y),
            readDecimal(file, section, z)};
}

std::vector<LayoutBox> readBoxes(const std::string& file, const char* countSection,
                                 const std::string& prefix) {
    std::vector<LayoutBox> boxes;
    // The count decides how many boxes there are, not the sections found: a numbered section that
    // is missing still adds a box, with zero centre and size.
    for (int i = 1; i <= readCount(file, countSection); ++i) {
        const std::string section = prefix + std::to_string(i);
        boxes.push_back({readPosition(file, section, "posX", "posY", "posZ"),
                         readPosition(file, section, "sizeX", "sizeY", "sizeZ")});
    }
    return boxes;
}

}  // namespace

LevelLayout readLevelLayout(const std::string& file) {
    LevelLayout layout;
    layout.floors = readBoxes(file, "Boeden", "Boden");
    layout.walls = readBoxes(file, "Mauern", "Mauer");
    // \"Cylinder\" holds the count and \"Cylinder1\" the first shape, so the two differ only by
    // the number.
    for (int i = 1; i <= readCount(file, "Cylinder"); ++i) {
        const std::string section = "Cylinder" + std::to_string(i);
        layout.cylinders.push_back({readPosition(file, section, "posX", "posY", "posZ"),
                                    readDecimal(file, section, "radius"),
                                    readDecimal(file, section, "height")});
    }
    for (int i = 1; i <= readCount(file, "Artefakte"); ++i) {
        layout.artefacts.push_back(
            readPosition(file, "Artefakt" + std::to_string(i), "X", "Y", "Z"));
    }
    // End point and room are read as whole numbers, unlike the positions above, so fractions in
    // the file are dropped.
    layout.endPoint = {readInteger(file, "Endpunkt", "X"), readInteger(file, "Endpunkt", "Y"),
                       readInteger(file, "Endpunkt", "Z")};
    layout.room = {readInteger(file, "Hintergrund", "X"), readInteger(file, "Hintergrund", "Y"),
                   readInteger(file, "Hintergrund", "Z")};
    return layout;
}
