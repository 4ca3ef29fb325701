// The three number readings of the descriptions and the 5-character cut.
#include "level/DescriptionValues.h"

#include <gtest/gtest.h>

#include <limits>

#include "TempFiles.h"

namespace {

// Writes small description files, reads them back through IniDocument and checks how their text
// becomes numbers, section names, counts and entries. A value takes two steps: readDescriptionText
// yields its first five characters, or "0" when nothing is found, and a number reading then turns
// that text into an int or a double. Counts can further be held against the numbered sections that
// the file really has. Each test names a folder of its own, which keeps the map.info files apart.
IniDocument readDescription(const fs::path& path, const std::string& text) {
    return IniDocument::read(writeFile(path, text).c_str());
}

struct Reading {
    const char* text;
    int integer;
    double decimal;
    int count;
};

TEST(DescriptionValues, IntegerDecimalAndCountReadings) {
    // parseInteger takes the leading digits only, while parseCount cuts the decimal reading
    // towards zero: 1e2 is 1 as an integer but 100 as a count, and -2.9 is -2 in both. Hex, inf
    // and nan must read as 0, although strtod would accept them.
    const Reading readings[] = {
        {"2.5", 2, 2.5, 2},     {"2.9", 2, 2.9, 2},     {"10.7", 10, 10.7, 10},
        {"-1", -1, -1.0, -1},   {"-2.9", -2, -2.9, -2}, {" +7", 7, 7.0, 7},
        {"", 0, 0.0, 0},        {"abc", 0, 0.0, 0},     {".5", 0, 0.5, 0},
        {"1e2", 1, 100.0, 100}, {"3x", 3, 3.0, 3},      {"-", 0, 0.0, 0},
        {"inf", 0, 0.0, 0},     {"nan", 0, 0.0, 0},     {"0x10", 0, 0.0, 0},
        {"1e", 1, 1.0, 1},      {"5.", 5, 5.0, 5},      {"-.25", 0, -0.25, 0},
    };
    for (const Reading& r : readings) {
        SCOPED_TRACE(r.text);
        EXPECT_EQ(parseInteger(r.text), r.integer);
        EXPECT_DOUBLE_EQ(parseDecimal(r.text), r.decimal);
        EXPECT_EQ(parseCount(r.text), r.count);
    }
}

TEST(DescriptionValues, CountBeyondIntSaturatesInsteadOfOverflowing) {
    // Converting a double outside the int range is undefined in C++, so the value has to be
    // limited before the conversion.
    EXPECT_EQ(parseCount("9e99"), std::numeric_limits<int>::max());
    EXPECT_EQ(parseCount("-9e99"), std::numeric_limits<int>::min());
}

TEST(DescriptionValues, ValuesKeepTheirFirstFiveCharacters) {
    // Sign, point and exponent count towards the five characters: -12.75 becomes -12.7, 100000
    // loses a digit and reads as 10000, and 1.5e10 becomes 1.5e1, which is 15.
    const IniDocument file = readDescription(freshFolder("cut") / "map.info",
                                             "[Werte]\n"
                                             "a=123.45\n"
                                             "b=100000\n"
                                             "c=-12.75\n"
                                             "d=1.5e10\n");
    EXPECT_EQ(readDescriptionText(file, "Werte", "a"), "123.4");
    EXPECT_DOUBLE_EQ(readDecimal(file, "Werte", "a"), 123.4);
    EXPECT_EQ(readInteger(file, "Werte", "b"), 10000);
    EXPECT_DOUBLE_EQ(readDecimal(file, "Werte", "c"), -12.7);
    EXPECT_DOUBLE_EQ(readDecimal(file, "Werte", "d"), 1.5e1);
}

TEST(DescriptionValues, MissingFileSectionOrKeyReadsAsZero) {
    const fs::path path = freshFolder("missing") / "map.info";
    const IniDocument file = readDescription(path, "[Boeden]\nAnzahl=2\n");
    EXPECT_EQ(readDescriptionText(file, "Boeden", "Fehlt"), "0");
    EXPECT_EQ(readDescriptionText(file, "Fehlt", "Anzahl"), "0");
    // No file is written at this path; read still yields a document, and a lookup in it gives "0"
    // just as a missing key does.
    const IniDocument missing = IniDocument::read((path.string() + ".nicht").c_str());
    EXPECT_EQ(readDescriptionText(missing, "Boeden", "Anzahl"), "0");
    EXPECT_EQ(readCount(file, "Boeden", "Anzahl"), 2);
}

TEST(DescriptionValues, NumberedSectionsHaveNoLeadingZeros) {
    EXPECT_EQ(numberedSection("Boden", 1), "Boden1");
    EXPECT_EQ(numberedSection("Artefakt", 10), "Artefakt10");
}

// Only the sections a count could reach are counted: the prefix (letter case aside) and
// a number from 1 up spelled as numberedSection spells it, each name once.
TEST(DescriptionValues, NumberedSectionCountIsWhatACountCanReach) {
    const IniDocument file =
        readDescription(freshFolder("numbered") / "map.info",
                        "[Boden1]\n[boden2]\n[BODEN2]\n[Boden7]\n[Boden2147483647]\n"
                        "[Boden01]\n[Boden0]\n[Boden-3]\n[Boden2147483648]\n[Boden]\n"
                        "[Boden 4]\n[Boden4x]\n[Bodenx]\n[Boeden]\n[Mauer1]\n");
    // Boden1, boden2, Boden7 and Boden2147483647 make 4: BODEN2 repeats boden2, and 2147483648 is
    // one above the largest int.
    EXPECT_EQ(numberedSectionCount(file, "Boden"), 4);
    EXPECT_EQ(numberedSectionCount(file, "Mauer"), 1);
    EXPECT_EQ(numberedSectionCount(file, "Artefakt"), 0);
}

// A count reads at most 16 sections more than the file holds under its prefix; within
// that it is taken as written, and a count of 0 or below stays as it is.
TEST(DescriptionValues, ACountIsBoundedByTheSectionsPresentPlusSixteen) {
    const IniDocument twoFloors = readDescription(freshFolder("bounded") / "map.info",
                                                  "[Boden1]\nposX=1\n[Boden3]\nposX=3\n");
    constexpr int most = std::numeric_limits<int>::max();
    constexpr int least = std::numeric_limits<int>::min();
    // Two sections are present, so the limit is 2 + 16 = 18: a count of 18 passes unchanged and 19
    // becomes 18. Boden3 shows that the number of sections matters and not the highest number
    // among them, which would give 3 + 16 = 19.
    const struct {
        int count;
        int bounded;
    } cases[] = {{1, 1},      {3, 3},     {17, 17}, {18, 18}, {19, 18},
                 {99999, 18}, {most, 18}, {0, 0},   {-1, -1}, {least, least}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        EXPECT_EQ(boundCount(c.count, twoFloors, "Boden"), c.bounded);
    }
    EXPECT_EQ(missingSectionAllowance, 16);
    EXPECT_EQ(boundCount(1000000000, twoFloors, "Mauer"), 16);
}

TEST(DescriptionValues, BoxAndCylinderEntriesReadEveryKeyAsDecimal) {
    const IniDocument file = readDescription(freshFolder("entries") / "map.info",
                                             "[Boden1]\n"
                                             "sizeX=10.5\nsizeY=0.25\nsizeZ=8\n"
                                             "posX=-3.5\nposY=1\nposZ=123.456\n"
                                             "[Cylinder1]\n"
                                             "radius=1.8\nheight=5\nposX=2\nposY=0.5\n");
    const BoxEntry box = readBoxEntry(file, "Boden1");
    EXPECT_FLOAT_EQ(box.size.x, 10.5f);
    EXPECT_FLOAT_EQ(box.size.y, 0.25f);
    EXPECT_FLOAT_EQ(box.size.z, 8.0f);
    EXPECT_FLOAT_EQ(box.position.x, -3.5f);
    EXPECT_FLOAT_EQ(box.position.y, 1.0f);
    // 123.456 arrives as 123.4 because entries go through the same five-character cut.
    EXPECT_FLOAT_EQ(box.position.z, 123.4f);

    const CylinderEntry cylinder = readCylinderEntry(file, "Cylinder1");
    EXPECT_FLOAT_EQ(cylinder.radius, 1.8f);
    EXPECT_FLOAT_EQ(cylinder.height, 5.0f);
    EXPECT_FLOAT_EQ(cylinder.position.x, 2.0f);
    EXPECT_FLOAT_EQ(cylinder.position.y, 0.5f);
    // Cylinder1 has no posZ, and a missing key reads as 0.
    EXPECT_FLOAT_EQ(cylinder.position.z, 0.0f);

    const BoxEntry missing = readBoxEntry(file, "Boden2");
    EXPECT_EQ(missing.size.x, 0.0f);
    EXPECT_EQ(missing.position.z, 0.0f);
}

}  // namespace
