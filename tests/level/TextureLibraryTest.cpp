// The level's texture library: folder scans, texturing models from ".info" files, and
// switching the filters of every texture.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "Bitmaps.h"
#include "engine/Texture.h"
#include "level/Level.h"

namespace {

// Adds the closing slash that loadTextures is given with its folders; the messages expected below
// join folder and file name directly.
std::string folderPath(const fs::path& folder) {
    return folder.string() + "/";
}

// Asks OpenGL itself for the filter, not the Texture object. The texture stays bound afterwards.
GLint minFilterOf(const Texture& texture) {
    GLint filter = 0;
    glBindTexture(GL_TEXTURE_2D, texture.id);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &filter);
    return filter;
}

// Only allocates the groups; a group has no texture until assignTextures finds one for it.
Model modelWithGroups(int groups) {
    Model model;
    model.allocate(groups);
    return model;
}

TEST(TextureLibrary, ScanMakesOneTexturePerFileAndWritesTheFolderLine) {
    const fs::path folder = freshFolder("library_scan");
    writeBitmap(folder / "a.bmp", 255, 0, 0);
    writeBitmap(folder / "sub" / "b.bmp", 0, 255, 0);
    Level level;

    testing::internal::CaptureStdout();
    level.loadTextures(folderPath(folder));
    const std::string output = testing::internal::GetCapturedStdout();

    ASSERT_EQ(level.textures.size(), 1u);
    ASSERT_EQ(level.textures.count("a.bmp"), 1u);
    EXPECT_NE(level.textures["a.bmp"]->id, 0u);
    EXPECT_EQ(output.find(folderPath(folder) + "\n"), 0u);
    // Searching again from position 1 finds nothing, so the folder line is written once and not
    // once per file.
    EXPECT_EQ(output.find(folderPath(folder) + "\n", 1), std::string::npos);
}

// Entries that are no texture files: a directory named like a bitmap is passed over, and
// a FIFO is listed but reads as a file that cannot be opened, at once; a sparse 64 GB
// bitmap is refused as a bad file. The good file beside them loads.
TEST(TextureLibrary, ScanPassesOverWhatIsNoTextureFileWithoutBlocking) {
    const fs::path folder = freshFolder("library_hostile");
    writeBitmap(folder / "a.bmp", 255, 0, 0);
    fs::create_directory(folder / "d.bmp");
    // Opening a FIFO for reading normally waits for a writer. None ever comes here, so an ordinary
    // open would hang the test.
    ASSERT_EQ(mkfifo((folder / "f.bmp").c_str(), 0600), 0);
    // The file must exist before resize_file can stretch it. The size is then 64 * 2^30 bytes,
    // computed in uintmax_t because an int would overflow.
    writeFile(folder / "h.bmp", "");
    fs::resize_file(folder / "h.bmp", std::uintmax_t{64} << 30);
    Level level;

    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    level.loadTextures(folderPath(folder));
    const std::string output = testing::internal::GetCapturedStdout();
    const std::string errors = testing::internal::GetCapturedStderr();

    // Looked up with count, since operator[] would insert the missing entry and spoil the size
    // check that follows.
    EXPECT_EQ(level.textures.count("d.bmp"), 0u);
    // The three are a.bmp, f.bmp and h.bmp: a file that fails to load still gets its entry, and
    // only the directory has none.
    ASSERT_EQ(level.textures.size(), 3u);
    EXPECT_NE(output.find("Textur geladen: " + folderPath(folder) + "a.bmp\n"), std::string::npos);
    // The first line belongs to the FIFO and names no file, the second to the oversized bitmap;
    // they come in name order, f before h.
    EXPECT_EQ(errors,
              "Texturdateien konnten nicht geöffnet werden\n"
              "Texturdatei fehlerhaft: " +
                  folderPath(folder) + "h.bmp\n");
}

TEST(TextureLibrary, MissingFolderAddsNothingButWritesItsLine) {
    Level level;
    testing::internal::CaptureStdout();
    level.loadTextures("/nonexistent/texture/");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "/nonexistent/texture/\n");
    EXPECT_TRUE(level.textures.empty());
}

TEST(TextureLibrary, GroupsAreTexturedByExactNameAndMissingNamesAreReported) {
    const fs::path folder = freshFolder("library_assign");
    writeBitmap(folder / "Holz.bmp", 10, 20, 30);
    const std::string longName(60, 'x');
    // Number n in the file belongs to group n - 1. Entry 2 differs from the file only in its
    // capital letter, entry 3 is left out, and entry 4 is longer than the 49 characters that are
    // kept.
    const std::string info = writeFile(freshFolder("assign_models") / "model.info",
                                       "[Texturierung]\nTexturdatei1=Holz.bmp\n"
                                       "Texturdatei2=holz.bmp\nTexturdatei4=" +
                                           longName + "\n");
    Level level;
    testing::internal::CaptureStdout();
    level.loadTextures(folderPath(folder));
    testing::internal::GetCapturedStdout();

    Model model = modelWithGroups(4);
    testing::internal::CaptureStderr();
    level.assignTextures(info, &model);
    const std::string errors = testing::internal::GetCapturedStderr();

    EXPECT_TRUE(model.hasTexture[0]);
    EXPECT_EQ(model.groupTextures[0], level.textures["Holz.bmp"]);
    EXPECT_FALSE(model.hasTexture[1]);
    EXPECT_FALSE(model.hasTexture[2]);
    EXPECT_FALSE(model.hasTexture[3]);
    // Two messages for three untextured groups: the group without an entry is passed over
    // silently, and the long name is reported in its shortened form.
    EXPECT_EQ(errors,
              "Texturdatei holz.bmp konnte nicht geladen werden!\n"
              "Texturdatei " +
                  std::string(49, 'x') + " konnte nicht geladen werden!\n");
}

TEST(TextureLibrary, OnlyTheModelsGroupCountIsRead) {
    const fs::path folder = freshFolder("library_groups");
    writeBitmap(folder / "a.bmp", 1, 2, 3);
    // Entry 3 lies beyond the model's two groups and must not be read, and the absent entry 2 must
    // cause no message.
    const std::string info = writeFile(freshFolder("groups_models") / "model.info",
                                       "[Texturierung]\nTexturdatei1=a.bmp\nTexturdatei3=a.bmp\n");
    Level level;
    testing::internal::CaptureStdout();
    level.loadTextures(folderPath(folder));
    testing::internal::GetCapturedStdout();

    Model model = modelWithGroups(2);
    testing::internal::CaptureStderr();
    level.assignTextures(info, &model);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_TRUE(model.hasTexture[0]);
    EXPECT_FALSE(model.hasTexture[1]);

    Model empty;
    level.assignTextures(info, &empty);  // no groups: nothing to read, nothing to touch
}

TEST(TextureLibrary, LaterFolderReplacesTheEntryEarlierModelsKeepTheirTexture) {
    const fs::path first = freshFolder("library_first");
    const fs::path second = freshFolder("library_second");
    writeBitmap(first / "wand.bmp", 255, 0, 0);
    writeBitmap(second / "wand.bmp", 0, 0, 255);
    const std::string info = writeFile(freshFolder("library_models") / "model.info",
                                       "[Texturierung]\nTexturdatei1=wand.bmp\n");
    Level level;
    testing::internal::CaptureStdout();
    level.loadTextures(folderPath(first));
    // Textured between the two scans, so this model takes the red wand.bmp before the blue one
    // replaces it in the library.
    Model earlier = modelWithGroups(1);
    level.assignTextures(info, &earlier);
    // Holding the pointer keeps the first texture alive, so its id cannot be given to the second
    // one and the comparisons below stay meaningful.
    const std::shared_ptr<Texture> firstTexture = level.textures["wand.bmp"];
    level.loadTextures(folderPath(second));
    Model later = modelWithGroups(1);
    level.assignTextures(info, &later);
    testing::internal::GetCapturedStdout();

    // Both files share one name and therefore one entry; the second scan swaps the pointer in it.
    EXPECT_EQ(level.textures.size(), 1u);
    EXPECT_NE(level.textures["wand.bmp"], firstTexture);
    // The model shares ownership of its texture, so replacing the library's entry does not reach
    // it.
    EXPECT_EQ(earlier.groupTextures[0], firstTexture);
    EXPECT_EQ(later.groupTextures[0], level.textures["wand.bmp"]);
    EXPECT_NE(earlier.groupTextures[0]->id, later.groupTextures[0]->id);
}

TEST(TextureLibrary, FilterReachesEveryEntryButNotReplacedTextures) {
    const fs::path first = freshFolder("filter_first");
    const fs::path second = freshFolder("filter_second");
    for (const char* name : {"a.bmp", "b.bmp", "c.bmp"})
        writeBitmap(first / name, 9, 9, 9);
    writeBitmap(second / "a.bmp", 9, 9, 9);
    Level level;
    testing::internal::CaptureStdout();
    level.loadTextures(folderPath(first));
    // Taken before the second scan, which puts a new a.bmp in its place; b.bmp and c.bmp stay from
    // the first folder.
    const std::shared_ptr<Texture> replaced = level.textures["a.bmp"];
    level.loadTextures(folderPath(second));
    testing::internal::GetCapturedStdout();

    level.setTextureFilter(1, false);
    for (const auto& [name, texture] : level.textures) {
        SCOPED_TRACE(name);
        EXPECT_EQ(minFilterOf(*texture), GL_NEAREST);
    }
    // This texture has left the library, so it keeps the linear filter it had from loading.
    EXPECT_EQ(minFilterOf(*replaced), GL_LINEAR);

    // Now a mipmap filter, so the test covers switching textures that have already been changed
    // once.
    level.setTextureFilter(3, true);
    for (const auto& [name, texture] : level.textures) {
        EXPECT_EQ(minFilterOf(*texture), GL_LINEAR_MIPMAP_LINEAR);
    }
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));

    Level empty;
    // With no textures in the library there is nothing to switch, and the call must simply return.
    empty.setTextureFilter(1, false);
}

}  // namespace
