// The game's own levels, as the build lays them out in its working directory: loaded
// as the game loads them, drawn, and loaded again and again.
#include <gtest/gtest.h>

#include "FixtureLevels.h"
#include "GlFrames.h"
#include "SceneActors.h"
#include "level/DescriptionValues.h"

namespace {

struct GameLevel {
    const char* name;
    int number;
};

class RealLevels : public ::testing::TestWithParam<GameLevel> {
protected:
    // As start-up does: a named level copied into the game's level, then the start
    // screen; the copied-from level is gone when the game level loads.
    void SetUp() override {
        {
            Level first("level1", 1);
            level = first;
        }
        testing::internal::CaptureStdout();
        level.loadStartScreen();
        testing::internal::GetCapturedStdout();
    }

    // Releases the actors and loads the level; returns what went to standard error.
    std::string load(const GameLevel& game) {
        level.levelName = game.name;
        level.levelNo = game.number;
        testing::internal::CaptureStdout();
        level.removeAllActors();
        testing::internal::CaptureStderr();
        level.load();
        const std::string errors = testing::internal::GetCapturedStderr();
        testing::internal::GetCapturedStdout();
        return errors;
    }

    WorkingDirectory here{OSTAVEL_RUN_DIR};
    Level level;
};

// The actors the level's description asks for, in the order a load creates them.
std::vector<std::string> expectedActors(const std::string& mapInfoPath) {
    const IniDocument mapInfo = IniDocument::read(mapInfoPath.c_str());
    std::vector<std::string> names = {"Absturz"};
    const auto add = [&names](const std::string& prefix, int first, int count) {
        for (int i = 0; i < count; ++i)
            names.push_back(prefix + std::to_string(first + i));
    };
    add("GroundPlane", 1, readCount(mapInfo, "Boeden", "Anzahl"));
    names.push_back("Sphere");
    add("Mauer", 1, readCount(mapInfo, "Mauern", "Anzahl"));
    add("Cylinder", 1, readCount(mapInfo, "Cylinder", "Anzahl"));
    add("Artefakt", 0, readCount(mapInfo, "Artefakte", "Anzahl"));
    names.push_back("Blocker");
    names.push_back("Ausgang");
    return names;
}

TEST_P(RealLevels, LoadsEveryModelTexturedAndEveryActor) {
    const GameLevel game = GetParam();
    EXPECT_EQ(load(game), "");
    EXPECT_EQ(actorNames(), expectedActors("./models/" + std::string(game.name) + "/map.info"));
    EXPECT_GT(level.artefactCount, 0);
    for (const Model* model :
         {&level.sphereModel, &level.mapModel, &level.artefactModel, &level.blockerModel,
          &level.exitModel, &level.helpModel, &level.startModel, &level.propA, &level.propB,
          &level.wallLeftModel, &level.wallRightModel, &level.wallFrontModel, &level.wallBackModel,
          &level.topModel, &level.bottomModel}) {
        EXPECT_GT(model->groupCount, 0);
    }
}

TEST_P(RealLevels, DrawsBothPassesAndTheSamePictureFromDisplayLists) {
    load(GetParam());
    level.setTimeStep(0.016);
    RenderSettings settings = {0, 0, 0, 0, 0, 2, 0, 0, 1};
    glViewport(0, 0, frameSize, frameSize);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(45, 1, 1, 1000);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    gluLookAt(0, 40, 30, 0, 0, 0, 0, 1, 0);
    glEnable(GL_DEPTH_TEST);
    glActiveTexture(GL_TEXTURE1);
    glClientActiveTexture(GL_TEXTURE1);

    level.render(&settings, false);
    glUseProgram(0);  // the frame binds its own program before each pass
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    level.render(&settings, true);
    const std::vector<unsigned char> direct = framePixels();
    glUseProgram(0);

    settings.displayLists = 1;
    level.buildDisplayLists(&settings);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    level.render(&settings, true);
    EXPECT_EQ(framePixels(), direct);
    glUseProgram(0);
    level.deleteDisplayLists();
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

INSTANTIATE_TEST_SUITE_P(Game, RealLevels,
                         ::testing::Values(GameLevel{"level1", 1}, GameLevel{"level2", 2}),
                         [](const auto& info) { return std::string(info.param.name); });

using AlternatingLoads = RealLevels;

// What a load replaces goes once nothing refers to it: the textures of the folder
// loaded again, the floor array, the models' storage. The library only ever holds one
// texture per file name.
TEST_F(AlternatingLoads, ReleaseWhatTheyReplace) {
    load({"level1", 1});
    const std::weak_ptr<Texture> firstWood = level.textures.at("holz.bmp");
    const std::weak_ptr<const FloorPositions> firstFloors = level.floorPositions;
    load({"level2", 2});
    const std::size_t librarySize = level.textures.size();
    for (int round = 0; round < 3; ++round) {
        load({"level1", 1});
        load({"level2", 2});
    }
    EXPECT_TRUE(firstWood.expired());
    EXPECT_TRUE(firstFloors.expired());
    EXPECT_EQ(level.textures.size(), librarySize);
    EXPECT_EQ(librarySize, 3u + 11u + 10u);
}

}  // namespace
