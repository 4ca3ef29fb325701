// The texture folder scan and the texture names of a model's ".info" file.
#include "level/TextureFolder.h"

#include <gtest/gtest.h>

#include "TempFiles.h"

namespace {

TEST(TextureFolder, EveryFileButNoDirectoryIsATexture) {
    const fs::path folder = freshFolder("scan");
    // Written before a.bmp, so the expected order comes from sorting by name and not from
    // creation.
    writeFile(folder / "b.bmp", "x");
    writeFile(folder / "a.bmp", "x");
    // No extension is filtered out: a text file is listed like a bitmap.
    writeFile(folder / "notes.txt", "x");
    fs::create_directories(folder / "sub");
    // The scan stays in the one folder, so this file must not appear.
    writeFile(folder / "sub" / "c.bmp", "x");

    const std::vector<std::string> expected = {"a.bmp", "b.bmp", "notes.txt"};
    EXPECT_EQ(listTextureFiles(folder.string() + "/"), expected);
}

TEST(TextureFolder, MissingFolderListsNothing) {
    EXPECT_TRUE(listTextureFiles("/nonexistent/texture/").empty());
}

TEST(TextureFolder, TextureNamesByGroupNumber) {
    const std::string longName(60, 'n');
    // The entry under [Allgemein] is a decoy: number 2 must come back empty, as only
    // [Texturierung] counts.
    const std::string path = writeFile(freshFolder("names") / "model.info",
                                       "[Allgemein]\nTexturdatei2=falsch.bmp\n"
                                       "[Texturierung]\n"
                                       "Texturdatei1=Holz.bmp\n"
                                       "Texturdatei3=" +
                                           longName +
                                           "\n"
                                           "Texturdatei4=\n");
    const IniDocument file = IniDocument::read(path.c_str());
    EXPECT_EQ(readTextureName(file, 1), "Holz.bmp");
    EXPECT_EQ(readTextureName(file, 2), "");
    // Names are cut to 49 characters, here from 60.
    EXPECT_EQ(readTextureName(file, 3), std::string(49, 'n'));
    EXPECT_EQ(readTextureName(file, 4), "");
    // An ".info" file that does not exist reads as one without entries, so the name is empty and
    // no error arises.
    EXPECT_EQ(readTextureName(IniDocument::read((path + ".nicht").c_str()), 1), "");
}

}  // namespace
