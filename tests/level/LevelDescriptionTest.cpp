// Reading "map.info" into the level and into static actors, and the start-screen
// buttons of "start.info".
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cctype>
#include <sstream>

#include "SceneActors.h"
#include "TempFiles.h"

namespace {

// One row of the table. mapInfo is the text to write to the file, null for no file at all, or the
// aFifo pointer for a FIFO. artefactCount is kept apart from the artefacts list because the two
// can differ: a count of -1 stays -1 while the list is empty.
struct DescriptionCase {
    const char* name;
    const char* mapInfo;
    std::vector<std::string> actors;  // after "Absturz", in creation order
    FloorPositions floors;
    int wallCount;
    int artefactCount;
    std::vector<std::array<double, 3>> artefacts;
    std::string cylinderLines;
};

// Reads the description into the level over a scene holding only the fall trigger;
// gives what the readers wrote on standard output.
std::string readIntoEmptyScene(Level& level, const std::string& file) {
    clearScene(level);
    // Starting the capture after clearScene keeps whatever clearing prints out of the compared
    // text. Each capture must be ended by GetCapturedStdout before another begins, since
    // GoogleTest allows one stdout capture at a time.
    testing::internal::CaptureStdout();
    // Floors go before the rest because the tests compare actor names in creation order, with each
    // GroundPlane ahead of the Mauer and Cylinder actors.
    level.readFloors(file.c_str());
    level.readLevelInfo(file);
    return testing::internal::GetCapturedStdout();
}

// In place of a description's text: map.info is a FIFO without a writer.
const char* const aFifo = "(a FIFO)";

// Expected numbers are what the readers make of the text, not always the text itself: Z=123.45 is
// expected as 123.4, as if cut after five characters, and a count of 2.9 gives 2. Keys left out
// give 0. cylinderLines starts with the cylinder count, so it is "0\n" even when there is no file.
const DescriptionCase descriptionCases[] = {
    {"no file", nullptr, {}, {}, 0, 0, {}, "0\n"},
    {"floors, walls, cylinders and artefacts",
     "[Boeden]\nAnzahl=2\n"
     "[Boden1]\nsizeX=10\nsizeY=0.5\nsizeZ=10\nposX=1.5\nposY=-1\nposZ=2\n"
     "[Boden2]\nsizeX=3\nsizeY=0.5\nsizeZ=3\nposX=20\nposY=0\nposZ=-4.25\n"
     "[Mauern]\nAnzahl=1\n"
     "[Mauer1]\nsizeX=1\nsizeY=2\nsizeZ=3\nposX=4\nposY=5\nposZ=6\n"
     "[Cylinder]\nAnzahl=2\n"
     "[Cylinder1]\nradius=1.25\nheight=3\nposX=1\n"
     "[Cylinder2]\nradius=0.5\nheight=2.125\n"
     "[Artefakte]\nAnzahl=2\n"
     "[Artefakt1]\nX=10.7\nY=1\nZ=-3\n"
     "[Artefakt2]\nX=-2.5\nY=0\nZ=123.45\n",
     {"GroundPlane1", "GroundPlane2", "Mauer1", "Cylinder1", "Cylinder2"},
     {{1.5f, -1.0f, 2.0f}, {20.0f, 0.0f, -4.25f}},
     1,
     2,
     {{10.7, 1.0, -3.0}, {-2.5, 0.0, 123.4}},
     "2\nradius: 1.25\nheight: 3\nradius: 0.5\nheight: 2.125\n"},
    {"count above the sections present reads zeros",
     "[Boeden]\nAnzahl=2\n[Boden1]\nsizeX=1\nsizeY=1\nsizeZ=1\nposX=3\nposY=4\nposZ=5\n",
     {"GroundPlane1", "GroundPlane2"},
     {{3.0f, 4.0f, 5.0f}, {0.0f, 0.0f, 0.0f}},
     0,
     0,
     {},
     "0\n"},
    {"artefact count 2.9 reads two",
     "[Artefakte]\nAnzahl=2.9\n[Artefakt1]\nX=1\n[Artefakt2]\nX=2\n[Artefakt3]\nX=3\n",
     {},
     {},
     0,
     2,
     {{1, 0, 0}, {2, 0, 0}},
     "0\n"},
    {"artefact count -1 reads none and stays -1",
     "[Artefakte]\nAnzahl=-1\n[Artefakt1]\nX=1\n",
     {},
     {},
     0,
     -1,
     {},
     "0\n"},
    {"a description that is not a regular file reads as missing", aFifo, {}, {}, 0, 0, {}, "0\n"},
    {"empty artefact count gives none",
     "[Artefakte]\nAnzahl=\n[Artefakt1]\nX=1\n",
     {},
     {},
     0,
     0,
     {},
     "0\n"},
};

class LevelDescription : public ::testing::TestWithParam<DescriptionCase> {};

TEST_P(LevelDescription, ReadsActorsAndFields) {
    const DescriptionCase& c = GetParam();
    const fs::path folder = freshFolder("description");
    const std::string file = (folder / "map.info").string();
    // This compares pointers, not text, so it holds only for the row that stores aFifo itself. A
    // null mapInfo fails both tests and leaves the folder without a map.info.
    if (c.mapInfo == aFifo) {
        ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);  // no writer: a blocking read would hang
    } else if (c.mapInfo) {
        writeFile(file, c.mapInfo);
    }

    Level level;
    const std::string output = readIntoEmptyScene(level, file);

    // The fall trigger is already in the scene when reading starts, so it leads the list in every
    // row, even those that create no actors.
    std::vector<std::string> expectedActors = {"Absturz"};
    expectedActors.insert(expectedActors.end(), c.actors.begin(), c.actors.end());
    EXPECT_EQ(actorNames(), expectedActors);
    // An assertion that stops the test, because the next line dereferences floorPositions. Even a
    // missing file must leave an empty array here, not a null pointer.
    ASSERT_TRUE(level.floorPositions);
    EXPECT_EQ(*level.floorPositions, c.floors);
    EXPECT_EQ(level.wallCount, c.wallCount);
    EXPECT_EQ(level.artefactCount, c.artefactCount);
    std::vector<std::array<double, 3>> artefacts;
    for (const KFbxVector4& a : level.artefacts) {
        // The rows hold three coordinates, so the fourth component is checked here before it is
        // dropped.
        EXPECT_EQ(a[3], 0.0);
        artefacts.push_back({a[0], a[1], a[2]});
    }
    // Stops on a size mismatch, since the loop below indexes both lists by the length of the
    // first.
    ASSERT_EQ(artefacts.size(), c.artefacts.size());
    for (std::size_t i = 0; i < artefacts.size(); ++i) {
        for (int k = 0; k < 3; ++k)
            EXPECT_DOUBLE_EQ(artefacts[i][k], c.artefacts[i][k]);
    }
    // The cylinder lines come between the actor announcements.
    std::string cylinderLines;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        // Searching backwards from position 0 can match only at the start of the line, so this is
        // a prefix test. For the second row it drops the five announcements and keeps "2" and the
        // radius and height lines.
        if (line.rfind("new actor: ", 0) != 0)
            cylinderLines += line + "\n";
    }
    EXPECT_EQ(cylinderLines, c.cylinderLines);
}

// Each row becomes a test of its own, named from its description. GoogleTest rejects names with
// spaces or punctuation and names that repeat, so two rows must still differ once only letters and
// digits are left: "artefact count 2.9 reads two" becomes "artefactcount29readstwo".
INSTANTIATE_TEST_SUITE_P(MapInfo, LevelDescription, ::testing::ValuesIn(descriptionCases),
                         [](const auto& info) {
                             std::string name;
                             for (const char* p = info.param.name; *p; ++p) {
                                 // The cast is needed because isalnum is undefined for negative
                                 // values, which a plain char can hold.
                                 if (std::isalnum(static_cast<unsigned char>(*p)))
                                     name += *p;
                             }
                             return name;
                         });

TEST(LevelDescriptionActors, BoxesAndCapsulesStandWhereTheFileSays) {
    const std::string file = writeFile(freshFolder("places") / "map.info",
                                       "[Boeden]\nAnzahl=1\n"
                                       "[Boden1]\nsizeX=10\nsizeY=0.5\nsizeZ=10\nposX=1.5\n"
                                       "posY=-1\nposZ=2\n"
                                       "[Mauern]\nAnzahl=1\n"
                                       "[Mauer1]\nsizeX=1\nsizeY=2\nsizeZ=3\nposX=4\nposY=5\n"
                                       "posZ=6\n"
                                       "[Cylinder]\nAnzahl=1\n"
                                       "[Cylinder1]\nradius=1\nheight=3\nposX=-7\nposZ=8\n");
    Level level;
    readIntoEmptyScene(level, file);

    // Cylinder1 has no posY in the file, so its expected height is the default 0.
    const std::pair<const char*, std::array<float, 3>> places[] = {
        {"GroundPlane1", {1.5f, -1.0f, 2.0f}}, {"Mauer1", {4, 5, 6}}, {"Cylinder1", {-7, 0, 8}}};
    for (const auto& [name, expected] : places) {
        // Adds the actor's name to any failure below, which would otherwise not show which of the
        // three places was wrong.
        SCOPED_TRACE(name);
        const NxVec3 p = positionOf(level, name);
        EXPECT_FLOAT_EQ(p.x, expected[0]);
        EXPECT_FLOAT_EQ(p.y, expected[1]);
        EXPECT_FLOAT_EQ(p.z, expected[2]);
        EXPECT_EQ(level.findActor(name)->getGroup(), 0);
    }
}

// Counts far beyond the sections present (1e9, 99999, 9e99) read the sections present and
// 16 more with their defaults, at once: zero-sized floors and walls at the origin, capsules
// the physics world refuses (their lines are still printed), artefacts at the origin.
TEST(LevelDescriptionCounts, ACountFarAboveTheSectionsReadsSixteenPastThem) {
    const std::string file = writeFile(freshFolder("huge_counts") / "map.info",
                                       "[Boeden]\nAnzahl=1e9\n[Boden1]\nposX=1\n[Boden2]\nposX=2\n"
                                       "[Mauern]\nAnzahl=99999\n"
                                       "[Cylinder]\nAnzahl=9e99\n[Cylinder1]\nradius=1\nheight=2\n"
                                       "[Artefakte]\nAnzahl=1e9\n[Artefakt1]\nX=5\n");
    Level level;
    const std::string output = readIntoEmptyScene(level, file);

    // Two sections present plus sixteen gives 18. The test stops here on another size, as index 17
    // is read below.
    ASSERT_EQ(level.floorPositions->size(), 18u);
    EXPECT_EQ((*level.floorPositions)[1], (std::array<float, 3>{2, 0, 0}));
    EXPECT_EQ((*level.floorPositions)[17], (std::array<float, 3>{0, 0, 0}));
    // No Mauer section is present, so the sixteen extra ones are all there is; the artefacts have
    // one section and come to 17.
    EXPECT_EQ(level.wallCount, 16);
    EXPECT_EQ(level.artefactCount, 17);
    ASSERT_EQ(level.artefacts.size(), 17u);
    EXPECT_EQ(level.artefacts.front()[0], 5.0);
    EXPECT_EQ(level.artefacts.back()[0], 0.0);

    std::vector<std::string> expectedActors = {"Absturz"};
    for (int i = 1; i <= 18; ++i)
        expectedActors.push_back("GroundPlane" + std::to_string(i));
    for (int i = 1; i <= 16; ++i)
        expectedActors.push_back("Mauer" + std::to_string(i));
    // Of the 17 cylinders read, only the first has a radius and height, so it alone becomes an
    // actor.
    expectedActors.push_back("Cylinder1");
    EXPECT_EQ(actorNames(), expectedActors);
    // Pins the order of the output as well: the last wall, the cylinder count cut down to 17, the
    // first cylinder with its announcement, then the first refused one.
    EXPECT_NE(output.find("Mauer16\n17\nradius: 1\nheight: 2\nnew actor: Cylinder1\nradius: 0\n"),
              std::string::npos)
        << "the count printed is the one read";
    std::size_t radiusLines = 0;
    // Resuming one character past each match finds the next one and ends the loop at npos. The
    // total shows that refused capsules were read too, though they left no actor.
    for (std::size_t at = output.find("radius: "); at != std::string::npos;
         at = output.find("radius: ", at + 1)) {
        ++radiusLines;
    }
    EXPECT_EQ(radiusLines, 17u);
}

TEST(LevelDescriptionPoints, IntegerPointsAndLengthsDecimalArtefacts) {
    const std::string file = writeFile(freshFolder("points") / "map.info",
                                       "[Hintergrund]\nX=10.7\nY=20\nZ=-30.9\n"
                                       "[Startpunkt]\nX=1.9\nZ=-2\n"
                                       "[Endpunkt]\nX=3\nY=4.5\nZ=123456\n"
                                       "[Allgemein]\nLaengeX=40.5\nLaengeZ=50\n"
                                       "[Artefakte]\nAnzahl=1\n[Artefakt1]\nX=10.7\n");
    Level level;
    clearScene(level);
    // Marker values set before the read: they survive only if the reader leaves the start point's
    // y and the end point's fourth component alone.
    level.startPoint[1] = 7;
    level.endPoint[3] = 9;
    testing::internal::CaptureStdout();
    level.readLevelInfo(file);
    testing::internal::GetCapturedStdout();

    EXPECT_EQ(level.backgroundPoint[0], 10.0);
    EXPECT_EQ(level.backgroundPoint[1], 20.0);
    // The fraction is dropped towards zero, so -30.9 gives -30; rounding down would give -31.
    EXPECT_EQ(level.backgroundPoint[2], -30.0);
    EXPECT_EQ(level.startPoint[0], 1.0);
    EXPECT_EQ(level.startPoint[1], 7.0);  // only x and z are read
    EXPECT_EQ(level.startPoint[2], -2.0);
    EXPECT_EQ(level.endPoint[0], 3.0);
    EXPECT_EQ(level.endPoint[1], 4.0);
    // Only the first five digits of 123456 count, giving 12345.
    EXPECT_EQ(level.endPoint[2], 12345.0);
    EXPECT_EQ(level.endPoint[3], 9.0);
    EXPECT_EQ(level.lengthX, 40.0);
    EXPECT_EQ(level.lengthZ, 50.0);
    // The same text, 10.7, gave 10 for the background point above; artefacts keep their fraction.
    EXPECT_DOUBLE_EQ(level.artefacts.front()[0], 10.7);
}

TEST(LevelDescriptionFloors, EachReadPutsANewArrayCopiesKeepTheirs) {
    const fs::path folder = freshFolder("floors");
    const std::string one =
        writeFile(folder / "one.info", "[Boeden]\nAnzahl=1\n[Boden1]\nposX=1\n");
    const std::string none = writeFile(folder / "none.info", "[Boeden]\nAnzahl=0\n");
    Level level;
    clearScene(level);
    testing::internal::CaptureStdout();
    level.readFloors(one.c_str());
    Level copy;
    // The copy is taken between the two reads. If the second read emptied the existing array in
    // place, a copy sharing that array would lose its floor as well.
    copy = level;
    level.readFloors(none.c_str());
    testing::internal::GetCapturedStdout();

    // A count of 0 gives an empty array, which can still be dereferenced.
    EXPECT_TRUE(level.floorPositions->empty());
    ASSERT_EQ(copy.floorPositions->size(), 1u);
    EXPECT_EQ((*copy.floorPositions)[0][0], 1.0f);
}

TEST(StartButtons, ReadAsIntegersAndMissingFileGivesZeros) {
    const fs::path folder = freshFolder("start");
    const std::string file = writeFile(folder / "start.info",
                                       "[Allgemein]\nPlayX=640.9\nPlayY=300\nOptionX=1\n"
                                       "OptionY=2\nExitX=123456\nExitY=-5\n");
    Level level;
    level.readStartButtons(file);
    EXPECT_EQ(level.playX, 640.0f);
    EXPECT_EQ(level.playY, 300.0f);
    EXPECT_EQ(level.optionX, 1.0f);
    EXPECT_EQ(level.optionY, 2.0f);
    EXPECT_EQ(level.exitX, 12345.0f);
    EXPECT_EQ(level.exitY, -5.0f);

    // Reuses the level whose six values are all nonzero by now, so the zeros below show that a
    // missing file overwrites old positions and does not merely leave them.
    level.readStartButtons((folder / "missing.info").string());
    for (float value :
         {level.playX, level.playY, level.optionX, level.optionY, level.exitX, level.exitY}) {
        EXPECT_EQ(value, 0.0f);
    }
}

}  // namespace
