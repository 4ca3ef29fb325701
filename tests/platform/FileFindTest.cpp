// Listing a texture folder the way the texture library walks it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/windows/FileFind.h"

namespace {

namespace fs = std::filesystem;

// Walks a folder through FindFirstFileA, FindNextFileA and FindClose, and checks the names, their
// order and the directory flags. The loop tests at its end because FindFirstFileA has already
// filled in the first entry. An invalid handle gives an empty list and is not closed.
std::vector<std::pair<std::string, bool>> list(const std::string& pattern) {
    std::vector<std::pair<std::string, bool>> entries;
    WIN32_FIND_DATAA data;
    HANDLE listing = FindFirstFileA(pattern.c_str(), &data);
    if (listing == INVALID_HANDLE_VALUE) return entries;
    do {
        entries.emplace_back(data.cFileName, (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0);
    } while (FindNextFileA(listing, &data));
    FindClose(listing);
    return entries;
}

TEST(FileFind, ListsDotEntriesFirstThenSortedEntriesWithDirectoryFlags) {
    const fs::path folder = fs::path(::testing::TempDir()) / "filefind_test";
    // Files left by a run that broke off would show up as extra entries.
    fs::remove_all(folder);
    fs::create_directories(folder / "sub");
    // b.bmp is made before a.bmp, so creation order cannot pass for sorted order. Each temporary
    // stream closes its file at the end of its statement, before the listing.
    std::ofstream(folder / "b.bmp") << "x";
    std::ofstream(folder / "a.bmp") << "x";

    const auto entries = list(folder.string() + "/*");
    const std::vector<std::pair<std::string, bool>> expected = {
        {".", true}, {"..", true}, {"a.bmp", false}, {"b.bmp", false}, {"sub", true}};
    EXPECT_EQ(entries, expected);
    fs::remove_all(folder);
}

TEST(FileFind, MissingFolderGivesInvalidHandle) {
    WIN32_FIND_DATAA data;
    EXPECT_EQ(FindFirstFileA("/nonexistent/folder/*", &data), INVALID_HANDLE_VALUE);
    EXPECT_FALSE(FindNextFileA(INVALID_HANDLE_VALUE, &data));
}

}  // namespace
