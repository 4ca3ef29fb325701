// The generated working directory holds every file the game opens, in formats the game
// reads: 24-bit BMPs that its texture loader shows as drawn, and models whose texturing
// names textures that the game's texture scan has loaded.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "DataSupport.h"
#include "engine/FbxImport.h"

namespace {

bool isPowerOfTwo(int v) {
    // A power of two has a single set bit, so clearing the lowest one leaves zero: 8 & 7 is 0, but
    // 6 & 5 is 4. The sign test is needed because 0 would pass the bit test.
    return v > 0 && (v & (v - 1)) == 0;
}

// Captures standard output during the import and drops it, so that loader messages stay out of the
// test log. GoogleTest allows one such capture at a time, so a caller must not already be
// capturing.
Model loadQuietly(const std::string& path) {
    testing::internal::CaptureStdout();
    Model model = loadFbx(path);
    testing::internal::GetCapturedStdout();
    return model;
}

// The result always has count characters: a short or missing file leaves zero bytes at the end,
// which the searches on it simply do not match.
std::string firstBytes(const std::string& path, std::size_t count) {
    std::ifstream file(path, std::ios::binary);
    std::string bytes(count, '\0');
    file.read(bytes.data(), static_cast<std::streamsize>(count));
    return bytes;
}

}  // namespace

TEST(DataFiles, EveryFileTheGameOpensExists) {
    std::vector<std::string> files = fixedFiles();
    for (const ModelFile& m : gameModels()) {
        files.push_back(m.fbx);
        if (m.hasInfo)
            files.push_back(infoPathOf(m.fbx));
    }
    for (const std::string& file : files) {
        const std::string path = runPath(file);
        EXPECT_TRUE(std::filesystem::is_regular_file(path)) << file;
        // file_size throws for a missing path, so existence is asked first; a missing file counts
        // as 0 bytes, fails here too, and the loop goes on to name the others.
        EXPECT_GT(std::filesystem::exists(path) ? std::filesystem::file_size(path) : 0u, 0u)
            << file;
    }
}

TEST(DataFiles, EveryTextureIsAnUncompressed24BitBmpThatTheGameReadsAsDrawn) {
    for (const char* folder :
         {"models/texture", "models/level1/texture", "models/level2/texture"}) {
        const auto names = textureFolder(folder);
        EXPECT_FALSE(names.empty()) << folder;
        for (const std::string& name : names) {
            const BmpHeader h = readBmpHeader(runPath(std::string(folder) + "/" + name));
            SCOPED_TRACE(std::string(folder) + "/" + name);
            EXPECT_TRUE(h.signature);
            EXPECT_EQ(h.bitsPerPixel, 24);
            EXPECT_EQ(h.compression, 0);
            // BMP rows are padded to a multiple of 4 bytes; at 3 bytes a pixel, a width divisible
            // by 4 needs no padding, as 64 * 3 = 192 shows.
            EXPECT_EQ(h.width % 4, 0) << "the game's own textures hold no row padding";
            EXPECT_TRUE(isPowerOfTwo(h.width) && isPowerOfTwo(h.height))
                << h.width << " x " << h.height;
            // The two usual BMP headers take 14 + 40 = 54 bytes, so a 64 x 64 texture must be
            // 12342 bytes long, which leaves no room for a palette or trailing data.
            EXPECT_EQ(h.fileSize, 54L + 3L * h.width * h.height);
        }
    }
}

TEST(DataFiles, EveryModelImportsWithGeometry) {
    for (const ModelFile& m : gameModels()) {
        SCOPED_TRACE(m.fbx);
        const Model model = loadQuietly(runPath(m.fbx));
        // This has to stop the test: for a model without groups the loop would not run and the
        // last check would pass as 0 == 0.
        ASSERT_GE(model.groupCount, 1);
        int filled = 0;
        for (int i = 0; i < model.groupCount; ++i) {
            const int count = model.vertexCounts[i];
            EXPECT_EQ(count % 3, 0);
            if (count > 0)
                ++filled;
        }
        EXPECT_EQ(filled, model.groupCount) << "every root child is a mesh";
    }
}

TEST(DataFiles, EveryTextureNameResolvesInTheFoldersTheGameHasScanned) {
    const auto shared = textureFolder("models/texture");
    for (const ModelFile& m : gameModels()) {
        if (!m.hasInfo)
            continue;
        SCOPED_TRACE(m.fbx);
        // A fresh copy for each model, so that textures of level 1 cannot satisfy a model of level
        // 2; a model of level 0 gets the shared folder alone.
        auto available = shared;
        if (m.level > 0) {
            const auto own = textureFolder("models/level" + std::to_string(m.level) + "/texture");
            available.insert(own.begin(), own.end());
        }
        const Model model = loadQuietly(runPath(m.fbx));
        const std::string info = runPath(infoPathOf(m.fbx));
        // Asks for one name more than the model has groups, so that the slot after the last group
        // can be checked to be empty below.
        const auto names = textureNames(info, model.groupCount + 1);
        for (int i = 0; i < model.groupCount; ++i) {
            EXPECT_EQ(available.count(names[i]), 1u)
                << "group " << i + 1 << ": '" << names[i] << "'";
        }
        EXPECT_EQ(names[model.groupCount], "") << "a texture for a group the model does not have";
    }
}

TEST(DataFiles, EachLevelHasABinaryModelAndTheRestAreAsciiFbx61) {
    for (int level : {1, 2}) {
        // Counted anew for each level, so a binary model in one level cannot make up for the lack
        // of one in the other.
        int binary = 0;
        for (const ModelFile& m : gameModels()) {
            if (m.level != level)
                continue;
            const std::string head = firstBytes(runPath(m.fbx), 64);
            // Searching backwards from position 0 can match only at the very start of the file.
            if (head.rfind("Kaydara FBX Binary", 0) == 0) {
                ++binary;
            } else {
                EXPECT_NE(head.find("FBX 6.1"), std::string::npos) << m.fbx;
            }
        }
        EXPECT_GE(binary, 1) << "level " << level;
    }
}

TEST(DataFiles, TheArtefactIsTranslucentAndTheBallTextured) {
    const Model artefact = loadQuietly(runPath("models/artefakt.fbx"));
    // Stops here on any other count, since the next lines read group 0 and speak for the whole
    // model only if it is the sole group.
    ASSERT_EQ(artefact.groupCount, 1);
    // The fourth diffuse component is the opacity: it must lie strictly between 0.3 and 1,
    // see-through but not too faint.
    EXPECT_LT(artefact.diffuse[0][3], 1.0f);
    EXPECT_GT(artefact.diffuse[0][3], 0.3f);
    const auto ballTextures = textureNames(runPath("models/sphere.info"), 1);
    EXPECT_EQ(textureFolder("models/texture").count(ballTextures[0]), 1u)
        << "the ball's texture must be in the folder scanned at start-up";
}
