// Small fixture files written into a fresh folder per test.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

// A folder under the test's temporary directory, emptied when made; each test process
// has its own, as ctest runs the tests side by side.
inline fs::path processFolder() {
    return fs::path(::testing::TempDir()) / ("ostavel_level_" + std::to_string(getpid()));
}

inline fs::path freshFolder(const std::string& name) {
    const fs::path folder = processFolder() / name;
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

inline std::string writeFile(const fs::path& path, const std::string& content) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
    return path.string();
}
