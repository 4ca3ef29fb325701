// Reading files that another program may have left in the game's folders.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/files/RegularFile.h"

namespace {

namespace fs = std::filesystem;

class RegularFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run side by side out of each other's folders.
        folder = fs::path(::testing::TempDir()) / ("regular_file_" + std::to_string(getpid()));
        // A run that ended early may have left a folder of the same name, so it is emptied before
        // use.
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    std::string write(const std::string& name, const std::string& bytes) {
        // The stream is a temporary and closes at the end of this statement, so the file is
        // complete when its path is returned.
        std::ofstream(folder / name, std::ios::binary) << bytes;
        return (folder / name).string();
    }

    fs::path folder;
};

TEST_F(RegularFileTest, ReadsARegularFileWholeUpToItsBound) {
    // The length is given because the text contains a null: 9 characters, the null, 6 letters and
    // the last byte make 17. Without it the string would end after "line one\n".
    const std::string text("line one\n\0binary\xff", 17);
    const std::string path = write("a.bin", text);

    const FileContents atBound = readRegularFile(path.c_str(), text.size());
    EXPECT_EQ(atBound.status, FileStatus::ok);
    EXPECT_EQ(atBound.bytes, text);

    // The bound is inclusive: 17 bytes pass with a bound of 17, and with 16 nothing is returned,
    // not even the first part.
    const FileContents overBound = readRegularFile(path.c_str(), text.size() - 1);
    EXPECT_EQ(overBound.status, FileStatus::tooLarge);
    EXPECT_TRUE(overBound.bytes.empty());

    // An empty file is a valid result and differs from a missing one, even with a bound of 0.
    const FileContents empty = readRegularFile(write("empty", "").c_str(), 0);
    EXPECT_EQ(empty.status, FileStatus::ok);
    EXPECT_TRUE(empty.bytes.empty());
    EXPECT_TRUE(isRegularFile(path.c_str()));
}

TEST_F(RegularFileTest, WhatIsNotARegularFileCountsAsMissing) {
    const std::string fifo = (folder / "pipe").string();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    fs::create_directory(folder / "dir");
    fs::create_symlink(folder / "nowhere", folder / "dangling");
    // Links are followed: this one counts as the regular file it leads to, while the dangling one
    // has no target and is missing.
    fs::create_symlink(write("target", "abc"), folder / "link");

    const struct {
        std::string path;
        FileStatus status;
    } cases[] = {
        {fifo, FileStatus::missing},  // no writer: must not block
        {(folder / "dir").string(), FileStatus::missing},
        {(folder / "dangling").string(), FileStatus::missing},
        {(folder / "absent").string(), FileStatus::missing},
        {"/dev/zero", FileStatus::missing},
        {(folder / "link").string(), FileStatus::ok},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // The bound of 1 MiB is far above the 3 bytes of the target, so the kind of file decides.
        // "/dev/zero" would never come to an end if it were read.
        EXPECT_EQ(readRegularFile(c.path.c_str(), 1 << 20).status, c.status);
        EXPECT_EQ(isRegularFile(c.path.c_str()), c.status == FileStatus::ok);
    }
    EXPECT_EQ(readRegularFile(nullptr, 1).status, FileStatus::missing);
    EXPECT_FALSE(isRegularFile(nullptr));
}

TEST_F(RegularFileTest, AHugeSparseFileIsRefusedBeforeAnyAllocation) {
    const std::string path = write("huge.bmp", "BM");
    // 64 GiB against a bound of 64 MiB. The shift needs the 64-bit type, since 64 << 30 does not
    // fit in an int.
    fs::resize_file(path, std::uint64_t{64} << 30);  // sparse: takes no disk space

    EXPECT_EQ(readRegularFile(path.c_str(), std::uint64_t{64} << 20).status, FileStatus::tooLarge);
}

}  // namespace
