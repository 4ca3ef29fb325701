// Reading INI files the way the game's configuration and descriptions rely on.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "platform/windows/Ini.h"

namespace {

// The file is written anew for each test. It holds repeated keys and sections whose later values,
// 9999 and "never read", would show up in a result if a later entry were taken.
class IniFile : public ::testing::Test {
protected:
    void SetUp() override {
        // One file per process: the suite runs these tests side by side, and other
        // checkouts' suites may share the temporary folder.
        path = ::testing::TempDir() + "ini_test_" + std::to_string(getpid()) + ".ini";
        // The stream closes when SetUp returns, so the whole text is on disk before a test reads
        // it.
        std::ofstream file(path);
        file << "; a comment line\n"
                "[Gaming_Window]\n"
                "Width=1024\n"
                "  Height =  768  \n"
                "Quoted=\"  spaced text  \"\n"
                "Single='x'\n"
                "Empty=\n"
                "Inline=5 ; not a comment\n"
                "Width=9999\n"
                "NoEquals\n"
                "[Other]\n"
                "Key=other\n"
                "[gaming_window]\n"
                "Late=never read\n";
    }
    void TearDown() override { std::remove(path.c_str()); }

    std::string read(const char* section, const char* key, const char* fallback,
                     DWORD size = 100, const char* file = nullptr) {
        // The buffer starts with a known word, so a call that writes nothing returns "untouched"
        // instead of passing for an empty value. size must stay within these 128 bytes.
        char buffer[128] = "untouched";
        // The fixture's file is used unless the test names another one.
        GetPrivateProfileStringA(section, key, fallback, buffer, size, file ? file : path.c_str());
        return buffer;
    }

    // The same through a document read once.
    std::string readOnce(const IniDocument& document, const char* section, const char* key,
                         const char* fallback, DWORD size) {
        char buffer[128] = "untouched";
        // Takes the same arguments as the call in read(), except that a parsed document replaces
        // the path, so one table of cases can check both ways.
        copyIniValue(document, section, key, fallback, buffer, size);
        return buffer;
    }

    std::string path;
};

// One lookup and the text it must leave in the buffer. size counts the terminating null, so a size
// of 3 has room for two characters.
struct Case {
    const char* name;
    const char* section;
    const char* key;
    const char* fallback;
    DWORD size;
    const char* expected;
};

TEST_F(IniFile, ReadsValuesByWindowsRules) {
    // Sizes include the null: "1024" into 3 bytes gives "10", and the default "abcdefgh" into 6
    // gives "abcde". An empty value counts as found, so its row expects "" and not "d".
    const Case cases[] = {
        {"plain value", "Gaming_Window", "Width", "d", 100, "1024"},
        {"first occurrence wins", "Gaming_Window", "Width", "d", 100, "1024"},
        {"section and key ignore case", "GAMING_window", "wIdTh", "d", 100, "1024"},
        {"blanks around name and value dropped", "Gaming_Window", "Height", "d", 100, "768"},
        {"double quotes dropped, inner blanks kept", "Gaming_Window", "Quoted", "d", 100,
         "  spaced text  "},
        {"single quotes dropped", "Gaming_Window", "Single", "d", 100, "x"},
        {"empty value is not the default", "Gaming_Window", "Empty", "d", 100, ""},
        {"no inline comments", "Gaming_Window", "Inline", "d", 100, "5 ; not a comment"},
        {"missing key gives default", "Gaming_Window", "Freq", "60", 100, "60"},
        {"missing section gives default", "Nowhere", "Width", "1280", 100, "1280"},
        {"key of another section not found", "Gaming_Window", "Key", "d", 100, "d"},
        {"only the first section of a name counts", "Gaming_Window", "Late", "d", 100, "d"},
        {"line without '=' is no key", "Gaming_Window", "NoEquals", "d", 100, "d"},
        {"truncated to size - 1", "Gaming_Window", "Width", "d", 3, "10"},
        {"size 1 leaves an empty text", "Gaming_Window", "Width", "d", 1, ""},
        {"default truncated too", "Nowhere", "Key", "abcdefgh", 6, "abcde"},
        {"null default is empty", "Nowhere", "Key", nullptr, 100, ""},
        {"default's trailing blanks dropped", "Nowhere", "Key", "ab  ", 100, "ab"},
    };
    // Parsed once for all rows, while read() goes back to the file by its path each time; the two
    // must agree in every case.
    const IniDocument document = IniDocument::read(path.c_str());
    for (const auto& c : cases) {
        EXPECT_EQ(read(c.section, c.key, c.fallback, c.size), c.expected) << c.name;
        EXPECT_EQ(readOnce(document, c.section, c.key, c.fallback, c.size), c.expected) << c.name;
    }
}

TEST_F(IniFile, MissingFileGivesDefault) {
    EXPECT_EQ(read("Gaming_Window", "Width", "1280", 100, "/nonexistent/config.ini"), "1280");
}

// A config.ini or .info that opens but is no regular file, or is too large for any real
// description, reads as missing, at once: a FIFO without a writer must not block.
TEST_F(IniFile, WhatIsNotARegularFileOrTooLargeReadsAsMissing) {
    const std::string fifo = path + ".fifo";
    // Opening a FIFO for reading normally waits for a writer, and there is none here, so a reader
    // that opened it plainly would hang the test.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string folder = path + ".folder";
    ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
    const std::string large = path + ".large";
    std::ofstream(large) << "[Gaming_Window]\nWidth=1024\n";
    const std::string atBound = path + ".atbound";
    std::ofstream(atBound) << "[Gaming_Window]\nWidth=1024\n";
    // truncate() lengthens the file with zero bytes and keeps the valid section at its start. Only
    // the size can therefore make this file read as missing.
    ASSERT_EQ(truncate(large.c_str(), IniDocument::maxFileBytes + 1), 0);  // sparse
    // The bound itself is still allowed: this file is one byte shorter than the large one and
    // gives 1024, where the other gives the default 1280.
    ASSERT_EQ(truncate(atBound.c_str(), IniDocument::maxFileBytes), 0);

    EXPECT_EQ(read("Gaming_Window", "Width", "1280", 100, fifo.c_str()), "1280");
    EXPECT_EQ(read("Gaming_Window", "Width", "1280", 100, folder.c_str()), "1280");
    EXPECT_EQ(read("Gaming_Window", "Width", "1280", 100, large.c_str()), "1280");
    EXPECT_EQ(read("Gaming_Window", "Width", "1280", 100, atBound.c_str()), "1024");
    // TearDown removes only the fixture's own file, so the extra ones are removed here.
    for (const std::string& file : {fifo, large, atBound})
        std::remove(file.c_str());
    rmdir(folder.c_str());
}

// The document indexes the first section of each name; sections that share a name in
// other letter case are one section, and a header without ']' names the rest of its line.
TEST(IniDocument, IndexesTheFirstSectionOfEachName) {
    // The text mixes both line endings and puts blanks around and inside a header. ";[c]" is a
    // comment and opens no section, so the "k=a2" after it still belongs to "a", where the earlier
    // "k=a1" wins.
    const IniDocument document(
        "top=1\r\n"
        "[B]\r\nk=b1\r\n[b]\nlater=b\n"
        "  [ a ]  \nk=a1\n;[c]\nk=a2\n"
        "[b]\nk=b2\nonly=second\n"
        "[unclosed\nk=u\n"
        "[]\nk=empty\n");
    EXPECT_EQ(document.find("a", "k"), "a1");
    EXPECT_EQ(document.find("b", "K"), "b1");
    // "only" stands in the third section of that name, after "a" has come between, and is ignored
    // just like the repeat that follows directly.
    EXPECT_EQ(document.find("B", "only"), std::nullopt);
    EXPECT_EQ(document.find("B", "later"), std::nullopt);  // the repeat right after the first
    EXPECT_EQ(document.find("unclosed", "k"), "u");
    EXPECT_EQ(document.find("", "k"), "empty");
    EXPECT_EQ(document.find("c", "k"), std::nullopt);
    EXPECT_EQ(document.find("", "top"), std::nullopt);  // a key before any section is in none
    // Sorted so that the test does not depend on the order in which the names come.
    std::vector<std::string_view> names = document.sectionNames();
    std::sort(names.begin(), names.end());
    // Each name keeps the spelling of its first header, "B" and not "b", and in byte order
    // capitals sort before small letters.
    EXPECT_EQ(names, (std::vector<std::string_view>{"", "B", "a", "unclosed"}));

    const IniDocument copied = IniDocument(document);  // the index survives a copy
    EXPECT_EQ(copied.find("a", "k"), "a1");
    EXPECT_EQ(IniDocument().find("a", "k"), std::nullopt);
}

TEST_F(IniFile, ReturnsCopiedLengthAndLeavesZeroSizeBufferAlone) {
    char buffer[8] = "keep";
    // With size 0 there is no room even for the null, so nothing is written and the length is 0.
    EXPECT_EQ(GetPrivateProfileStringA("Gaming_Window", "Width", "", buffer, 0, path.c_str()), 0u);
    EXPECT_STREQ(buffer, "keep");
    // The returned length leaves out the null: 4 for "1024" in 8 bytes, and 2 in 3 bytes, where
    // only "10" fits.
    EXPECT_EQ(GetPrivateProfileStringA("Gaming_Window", "Width", "", buffer, 8, path.c_str()), 4u);
    EXPECT_EQ(GetPrivateProfileStringA("Gaming_Window", "Width", "", buffer, 3, path.c_str()), 2u);
}

}  // namespace
